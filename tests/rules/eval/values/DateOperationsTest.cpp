// Adding units to dates at month ends, leap days and across years; differences and parts of dates; the marks of
// missing and empty operands.
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/eval/values/DateOperations.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testing;
using boost::posix_time::ptime;

// Runs addToDate, dateDifference and datePart on fixed calendar cases and compares the value of
// each result together with its marks. Tables hold the plain cases, whose dates are built with
// both flags off; separate tests cover missing, empty, valueless and invalid operands. Two loops
// over the start days of 2023 and 2024 tie the functions together: one checks a difference by
// stepping with addToDate, the other measures a step back with dateDifference. A changed rule for
// month ends in one of the two therefore fails unless the other changes with it. The tests share
// no state and build their own operands.
struct AdditionsFall {
    const char* name;
    ptime start;
    // Kept as text so that signs, fractions such as 1.9 and counts beyond 32 bits reach zahl
    // exactly as written, with no double in between.
    const char* anzahl;
    int unit;
    ptime erwartet;  // not-a-date-time: the result has no value
};

// Month and year steps treat the month end differently. A month step keeps the day and shortens it
// only if the target month lacks it: 31.01.2023 gives 28.02., but 28.02.2023 gives 28.03. and not
// 31.03. A year step from the last of February goes to the last of February, so 28.02.2023 gives
// 29.02.2024. Boost's own month arithmetic snaps from month end to month end and would break the
// rows that keep the day.
TEST(AddToDateTest, CalendarTable)
{
    const ptime ohne(boost::posix_time::not_a_date_time);
    // The large counts aim at different limits. 3000000000 seconds exceed a signed 32-bit int and
    // are 34722 days, 5 hours and 20 minutes. 2000 plus 9000 years passes 9999, the last year
    // Boost can hold. 9000000000000000000 still fits into 64 bits, so it goes wrong only when days
    // are turned into smaller time units or the count is narrowed; the result must then have no
    // value instead of some wrapped date.
    const AdditionsFall faelle[] = {
        {"month from 31 January", zeit(31, 1, 2023), "1", DateUnit::MONAT, zeit(28, 2, 2023)},
        {"month from 31 January of a leap year", zeit(31, 1, 2024), "1", DateUnit::MONAT, zeit(29, 2, 2024)},
        {"month from the last of February keeps the day", zeit(28, 2, 2023), "1", DateUnit::MONAT, zeit(28, 3, 2023)},
        {"month from 30 April keeps the day", zeit(30, 4, 2023), "1", DateUnit::MONAT, zeit(30, 5, 2023)},
        {"month back from 31 March", zeit(31, 3, 2023), "-1", DateUnit::MONAT, zeit(28, 2, 2023)},
        {"months across the year", zeit(15, 11, 2023), "3", DateUnit::MONAT, zeit(15, 2, 2024)},
        {"months keep the time of day", zeit(31, 5, 2023, 13, 5), "1", DateUnit::MONAT, zeit(30, 6, 2023, 13, 5)},
        {"year from the last of February goes to the last", zeit(28, 2, 2023), "1", DateUnit::JAHR, zeit(29, 2, 2024)},
        {"year from the leap day", zeit(29, 2, 2024), "1", DateUnit::JAHR, zeit(28, 2, 2025)},
        {"years back", zeit(10, 7, 2024), "-3", DateUnit::JAHR, zeit(10, 7, 2021)},
        {"day across the year", zeit(31, 12, 2023), "1", DateUnit::TAG, zeit(1, 1, 2024)},
        {"day onto the leap day", zeit(28, 2, 2024), "1", DateUnit::TAG, zeit(29, 2, 2024)},
        {"count truncated towards zero", zeit(10, 1, 2024), "1.9", DateUnit::TAG, zeit(11, 1, 2024)},
        {"negative count truncated towards zero", zeit(10, 1, 2024), "-1.9", DateUnit::TAG, zeit(9, 1, 2024)},
        {"hours", zeit(1, 1, 2024, 23), "2", DateUnit::STUNDE, zeit(2, 1, 2024, 1)},
        {"minutes", zeit(1, 1, 2024), "61", DateUnit::MINUTE, zeit(1, 1, 2024, 1, 1)},
        {"seconds", zeit(1, 1, 2024), "-1", DateUnit::SEKUNDE, zeit(31, 12, 2023, 23, 59, 59)},
        {"unit 7 counts seconds", zeit(1, 1, 2024), "90", 7, zeit(1, 1, 2024, 0, 1, 30)},
        {"beyond 32 bits of seconds", zeit(1, 1, 2000), "3000000000", DateUnit::SEKUNDE,
         zeit(24, 1, 2095, 5, 20)},
        {"years beyond the calendar", zeit(1, 1, 2000), "9000", DateUnit::JAHR, ohne},
        {"months beyond the calendar", zeit(1, 1, 2000), "-2000000000", DateUnit::MONAT, ohne},
        {"days beyond the calendar", zeit(1, 1, 2000), "3000000", DateUnit::TAG, ohne},
        {"a count that overflows the step", zeit(1, 1, 2000), "9000000000000000000", DateUnit::TAG, ohne},
        {"a count too large for years", zeit(1, 1, 2000), "9000000000000000000", DateUnit::JAHR, ohne},
    };
    for (const AdditionsFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const OXADate ergebnis = addToDate(OXADate(fall.start, false, false), zahl(fall.anzahl), fall.unit);
        // Whether there is a value is compared for each row, the value itself only where one is
        // expected.
        EXPECT_EQ(ergebnis.getTime().is_not_a_date_time(), fall.erwartet.is_not_a_date_time());
        if (!fall.erwartet.is_special()) {
            EXPECT_EQ(ergebnis.getTime(), fall.erwartet);
        }
        // Holds for the rows without a value too: leaving the calendar makes a date neither empty
        // nor missing.
        EXPECT_FALSE(ergebnis.isEmpty());
        EXPECT_FALSE(ergebnis.isMissing());
    }
}

TEST(AddToDateTest, MarksOfDateAndCount)
{
    const OXADate start = datum(1, 3, 2024);
    // The first flag after the value is the missing mark. The count itself is an ordinary 1, so
    // the flag alone decides the outcome.
    const OXARationalNumber fehlt(RationalNumber(1), true, false, false, false);
    EXPECT_TRUE(addToDate(OXADate::missingDate(), zahl("1"), DateUnit::TAG).isMissing());
    EXPECT_TRUE(addToDate(start, fehlt, DateUnit::TAG).isMissing());

    // A direction mark on the count becomes the empty mark of the date, while the step is still
    // carried out: 1 March plus 2 days is 3 March. Either direction alone is enough, as the next
    // check shows with the other one.
    const OXADate leerVerschoben = addToDate(start, zahl("2", L), DateUnit::TAG);
    EXPECT_EQ(leerVerschoben.getTime(), zeit(3, 3, 2024));
    EXPECT_TRUE(leerVerschoben.isEmpty());
    EXPECT_TRUE(addToDate(start, zahl("2", S), DateUnit::TAG).isEmpty());
    EXPECT_TRUE(addToDate(OXADate(start.getTime(), true, false), zahl("2"), DateUnit::TAG).isEmpty());

    // With no date to start from there is nothing to step, but the empty mark must survive; the
    // result is not to be confused with the one for an invalid count below, which has no value and
    // no mark.
    const OXADate leer = addToDate(OXADate::emptyDate(), zahl("2"), DateUnit::MONAT);
    EXPECT_FALSE(leer.hasValue());
    EXPECT_TRUE(leer.isEmpty());

    const OXADate ungueltig = addToDate(start, OXARationalNumber::invalidNumber(), DateUnit::JAHR);
    EXPECT_FALSE(ungueltig.hasValue());
    EXPECT_FALSE(ungueltig.isEmpty());
    EXPECT_FALSE(ungueltig.isMissing());
}

struct DifferenzFall {
    const char* name;
    ptime von;
    ptime bis;
    int unit;
    // Whole units with a sign: negative when bis lies before von.
    std::int64_t erwartet;
};

TEST(DateDifferenceTest, UnitsTable)
{
    // In the row at the end of the calendar a twelfth month would lead to the year 10000, which
    // Boost cannot represent. Counting must give 11 there without tripping over the step that has
    // no date.
    const DifferenzFall faelle[] = {
        {"month from 31 January to 1 March", zeit(31, 1, 2023), zeit(1, 3, 2023), DateUnit::MONAT, 1},
        {"month backwards", zeit(1, 3, 2023), zeit(31, 1, 2023), DateUnit::MONAT, -1},
        {"not yet a month", zeit(15, 3, 2023), zeit(14, 4, 2023), DateUnit::MONAT, 0},
        {"one day short of a year", zeit(15, 3, 2020), zeit(14, 3, 2021), DateUnit::MONAT, 11},
        {"a century of months", zeit(1, 1, 2000), zeit(1, 1, 2100), DateUnit::MONAT, 1200},
        {"from the last of February by months", zeit(28, 2, 2023), zeit(28, 3, 2023), DateUnit::MONAT, 1},
        {"to the end of the calendar", zeit(1, 1, 9999), zeit(31, 12, 9999), DateUnit::MONAT, 11},
        {"a year after the last of February is the leap day", zeit(28, 2, 2023), zeit(28, 2, 2024), DateUnit::JAHR, 0},
        {"the leap day completes the year", zeit(28, 2, 2023), zeit(29, 2, 2024), DateUnit::JAHR, 1},
        {"years backwards", zeit(1, 3, 2024), zeit(28, 2, 2023), DateUnit::JAHR, -1},
        {"a century", zeit(1, 1, 2000), zeit(1, 1, 2100), DateUnit::JAHR, 100},
        {"days", zeit(1, 1, 2024), zeit(1, 3, 2024), DateUnit::TAG, 60},
        {"part of a day", zeit(1, 1, 2024), zeit(1, 1, 2024, 23, 59), DateUnit::TAG, 0},
        {"days truncated towards zero", zeit(2, 1, 2024, 12), zeit(1, 1, 2024), DateUnit::TAG, -1},
        {"hours", zeit(1, 1, 2024), zeit(2, 1, 2024, 1, 59), DateUnit::STUNDE, 25},
        {"minutes", zeit(1, 1, 2024), zeit(1, 1, 2024, 1, 1, 59), DateUnit::MINUTE, 61},
        {"seconds", zeit(1, 1, 2024, 0, 0, 10), zeit(1, 1, 2024), DateUnit::SEKUNDE, -10},
        {"unit 7 counts seconds", zeit(1, 1, 2024), zeit(1, 1, 2024, 0, 2), 7, 120},
    };
    for (const DifferenzFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const OXARationalNumber d =
            dateDifference(OXADate(fall.von, false, false), OXADate(fall.bis, false, false), fall.unit);
        EXPECT_TRUE(d.getValue() == RationalNumber(fall.erwartet)) << d.getValue().toBruchString();
        EXPECT_EQ(marksOf(d), KEINE);
        EXPECT_FALSE(d.getNoValue());
    }
}

// The month and year differences are the largest step count whose step from `from` does not pass `to`: for every
// start day of two years (month ends and leap days included) and every target, the step by the difference stays
// at or before the target and one step more passes it.
TEST(DateDifferenceTest, DifferenceIsTheLargestStepNotPassingTheTarget)
{
    const ptime erster = zeit(1, 1, 2023);
    // 365 days of 2023 and 366 of 2024, so the last start day is 31.12.2024.
    for (int tag = 0; tag < 731; ++tag) {
        const OXADate von(erster + boost::gregorian::days(tag), false, false);
        // Runs from -800 to 798, which is 95 targets for each start day and reaches past two years
        // both ways. The distance 0 is not among them.
        for (int abstand = -800; abstand <= 800; abstand += 17) {
            const OXADate bis(von.getTime() + boost::gregorian::days(abstand), false, false);
            for (const int unit : {DateUnit::MONAT, DateUnit::JAHR}) {
                const std::int64_t d = dateDifference(von, bis, unit).getValue().toLong();
                // Steps from von in one go, never from an earlier result. Single steps would lose
                // the day: 31.01. plus one month is 28.02. and another makes 28.03., while two
                // months at once give 31.03.
                const auto schritt = [&](std::int64_t n) {
                    return addToDate(von, OXARationalNumber(RationalNumber(n), false, false, false, false), unit)
                        .getTime();
                };
                if (abstand >= 0) {
                    // The two checks enclose the difference: this one fails if d is too large, the
                    // next if it is too small. ASSERT ends the test at the first failure, as the
                    // loops go through 138890 combinations.
                    ASSERT_LE(schritt(d), bis.getTime()) << von.getTime() << " " << bis.getTime() << " " << unit;
                    ASSERT_GT(schritt(d + 1), bis.getTime()) << von.getTime() << " " << bis.getTime() << " " << unit;
                } else {
                    // Backwards the difference is the negated forward one and cannot be checked by
                    // stepping. A year back from 28.02.2024 is 28.02.2023, yet the difference in
                    // years between them is 0, because a year forward from there ends on
                    // 29.02.2024.
                    ASSERT_EQ(d, -dateDifference(bis, von, unit).getValue().toLong());
                }
            }
        }
    }
}

// A step of n months from any day, measured back in months, is n; so is a step of n years forward. A year step
// backwards need not measure back: 28.02.2024 minus 30 years is 28.02.1994, the last day of its February, and a
// year step from there ends on 29.02.
TEST(DateDifferenceTest, StepsMeasureBackToTheirCount)
{
    const ptime erster = zeit(1, 1, 2023);
    for (int tag = 0; tag < 731; ++tag) {
        const OXADate von(erster + boost::gregorian::days(tag), false, false);
        // Negative month steps measure back because shortening only ever lowers the day.
        // 31.03.2023 minus one month is 28.02.; from there one month gives 28.03., not past
        // 31.03., and two would pass it, so the difference is -1.
        for (int n = -30; n <= 30; ++n) {
            for (const int unit : {DateUnit::MONAT, DateUnit::JAHR}) {
                if (unit == DateUnit::JAHR && n < 0) {
                    continue;
                }
                const OXADate bis = addToDate(von, OXARationalNumber(n, false, false, false, false), unit);
                ASSERT_EQ(dateDifference(von, bis, unit).getValue().toLong(), n)
                    << von.getTime() << " + " << n << " unit " << unit;
            }
        }
    }
}

TEST(DateDifferenceTest, MissingAndEmptyDates)
{
    const OXADate tag = datum(1, 1, 2024);
    EXPECT_TRUE(dateDifference(OXADate::missingDate(), tag, DateUnit::TAG).isMissing());
    EXPECT_TRUE(dateDifference(tag, OXADate::missingDate(), DateUnit::TAG).isMissing());

    // An empty date yields 0 that may be off in both directions, not a missing number.
    const OXARationalNumber leer = dateDifference(OXADate::emptyDate(), tag, DateUnit::TAG);
    EXPECT_TRUE(leer.getValue() == RationalNumber(0));
    EXPECT_EQ(marksOf(leer), LS);
    EXPECT_FALSE(leer.isMissing());

    // A date with a value but marked empty still counts.
    const OXARationalNumber markiert =
        dateDifference(tag, OXADate(zeit(11, 1, 2024), true, false), DateUnit::TAG);
    EXPECT_TRUE(markiert.getValue() == RationalNumber(10));
    EXPECT_EQ(marksOf(markiert), LS);

    // A date with neither value nor marks gives a plain 0. By value and marks this looks the same
    // as the difference of two equal dates.
    const OXARationalNumber ohne = dateDifference(OXADate::withoutValue(), tag, DateUnit::MONAT);
    EXPECT_TRUE(ohne.getValue() == RationalNumber(0));
    EXPECT_EQ(marksOf(ohne), KEINE);
}

TEST(DatePartTest, PartsAndMarks)
{
    // The six parts are six different numbers, so a mixed-up unit shows.
    const OXADate t(zeit(29, 2, 2024, 14, 35, 7), false, false);
    const std::pair<int, int> faelle[] = {{DateUnit::JAHR, 2024}, {DateUnit::MONAT, 2}, {DateUnit::TAG, 29},
                                          {DateUnit::STUNDE, 14}, {DateUnit::MINUTE, 35}, {DateUnit::SEKUNDE, 7},
                                          {7, 7}};
    for (const auto& [unit, erwartet] : faelle) {
        SCOPED_TRACE(unit);
        const OXARationalNumber teil = datePart(t, unit);
        EXPECT_TRUE(teil.getValue() == RationalNumber(erwartet));
        EXPECT_EQ(marksOf(teil), KEINE);
    }
    // The 0 for a date without a value counts as a real value: getNoValue stays false. Only the
    // empty mark of a date, checked next, turns into direction marks.
    const OXARationalNumber ohne = datePart(OXADate::withoutValue(), DateUnit::JAHR);
    EXPECT_TRUE(ohne.getValue() == RationalNumber(0));
    EXPECT_FALSE(ohne.isMissing());
    EXPECT_FALSE(ohne.getNoValue());
    EXPECT_EQ(marksOf(datePart(OXADate::emptyDate(), DateUnit::JAHR)), LS);
    EXPECT_TRUE(datePart(OXADate::missingDate(), DateUnit::TAG).isMissing());
}

} // namespace
} // namespace ravlinrules_52_0
