/*
 * Checks a calendar date built on day numbers, where 1 January of year 1 is day 1. Adding,
 * subtracting and comparing dates are expected to follow these numbers, so the conversions to and
 * from them are tested first, in both directions and at the limits of int. Formatting and parsing
 * are tested last. iso() gives most arithmetic tests a fixed text to compare.
 */
#include "util/SimpleDate.h"

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tovi::util {
namespace {

// Comparing texts shows the stored year, month and day, while operator== would also accept an
// unnormalised date with the same day number.
std::string iso(const SimpleDate& date)
{
    return date.format("%Y-%m-%d");
}

TEST(Calendar, LeapYears)
{
    for (int year : {2000, 2024, 1600, 4, 2020}) {
        EXPECT_TRUE(isLeapYear(year)) << year;
    }
    // The rule of 4, 100 and 400 applies to years from 1 on; year 0 and negative years count as
    // common years.
    for (int year : {1900, 2023, 2100, 1, 0, -4, -400}) {
        EXPECT_FALSE(isLeapYear(year)) << year;
    }
}

TEST(Calendar, DaysBeforeMonth)
{
    EXPECT_EQ(daysBeforeMonth(1, 2021), 0);
    EXPECT_EQ(daysBeforeMonth(0, 2021), 0);
    EXPECT_EQ(daysBeforeMonth(-7, 2021), 0);
    EXPECT_EQ(daysBeforeMonth(2, 2021), 31);
    EXPECT_EQ(daysBeforeMonth(3, 2021), 59);
    EXPECT_EQ(daysBeforeMonth(3, 2020), 60);
    EXPECT_EQ(daysBeforeMonth(12, 2021), 334);
    // Month 13 stands for the end of the year and gives its full length. Larger months give the
    // same, and months below 1 give 0.
    EXPECT_EQ(daysBeforeMonth(13, 2021), 365);
    EXPECT_EQ(daysBeforeMonth(13, 2020), 366);
    EXPECT_EQ(daysBeforeMonth(std::numeric_limits<int>::max(), 2020), 366);
}

TEST(Calendar, DayNumbers)
{
    EXPECT_EQ(SimpleDate(1, 1, 1).dayNumber(), 1);
    // 1999 years before it give 1999 * 365 = 729635 days plus 499 - 19 + 4 = 484 leap days; the
    // day itself makes 730120.
    EXPECT_EQ(SimpleDate(2000, 1, 1).dayNumber(), 730120);
    EXPECT_EQ(SimpleDate(2020, 3, 1).dayOfYear(), 61);
    EXPECT_EQ(SimpleDate(2021, 12, 31).dayOfYear(), 365);
    // Days beyond the month are not refused. 334 days before December plus the largest int would
    // overflow, so the result stops at that limit.
    EXPECT_EQ(SimpleDate(2021, 12, std::numeric_limits<int>::max()).dayOfYear(), std::numeric_limits<int>::max());
    EXPECT_EQ(iso(SimpleDate::fromDayNumber(730120)), "2000-01-01");
    EXPECT_EQ(iso(SimpleDate::fromDayNumber(1)), "0001-01-01");
}

TEST(Calendar, EveryDateComesBackFromItsDayNumber)
{
    for (int year : {-5, -4, -3, -1, 0, 1, 2, 4, 100, 400, 1582, 1900, 1999, 2000, 2024, 2100, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            // The length of the month is the difference of two sums; for December this relies on
            // month 13 giving the whole year.
            const int days = daysBeforeMonth(month + 1, year) - daysBeforeMonth(month, year);
            for (int day = 1; day <= days; ++day) {
                const SimpleDate date(year, month, day);
                const SimpleDate back = SimpleDate::fromDayNumber(date.dayNumber());
                // The fields are compared one by one because equality of day numbers would hold
                // even for a wrong split into month and day.
                ASSERT_EQ(back.getYear(), year);
                ASSERT_EQ(back.getMonth(), month);
                ASSERT_EQ(back.getDay(), day);
            }
        }
    }
}

TEST(Calendar, EveryDayNumberComesBack)
{
    // The range crosses day 0, so dates before year 1 and the change of sign are included.
    for (std::int64_t n = -3000; n <= 3000; ++n) {
        ASSERT_EQ(SimpleDate::fromDayNumber(n).dayNumber(), n);
    }
    for (std::int64_t n : {std::int64_t(730120), std::int64_t(3652059), std::int64_t(-730120)}) {
        EXPECT_EQ(SimpleDate::fromDayNumber(n).dayNumber(), n);
    }
}

TEST(Calendar, YearsBeyondIntRaise)
{
    // The last day whose year still fits an int; the next day must raise an exception, not wrap
    // around.
    const std::int64_t lastDay = SimpleDate(std::numeric_limits<int>::max(), 12, 31).dayNumber();
    EXPECT_EQ(SimpleDate::fromDayNumber(lastDay).getYear(), std::numeric_limits<int>::max());
    EXPECT_THROW(SimpleDate::fromDayNumber(lastDay + 1), boost::numeric::positive_overflow);
    EXPECT_THROW(SimpleDate::fromDayNumber(std::numeric_limits<std::int64_t>::max()),
                 boost::numeric::positive_overflow);
    EXPECT_THROW(SimpleDate::fromDayNumber(std::numeric_limits<std::int64_t>::min()),
                 boost::numeric::negative_overflow);
    SimpleDate last(std::numeric_limits<int>::max(), 12, 31);
    EXPECT_THROW(last.addDays(1), boost::numeric::positive_overflow);
    // The exception has to come before the date is written, so the old day is still there.
    EXPECT_EQ(last.getDay(), 31);
}

struct DayCase {
    SimpleDate start;
    int days;
    const char* result;
};

void PrintTo(const DayCase& c, std::ostream* out)
{
    *out << iso(c.start) << " + " << c.days;
}

class SimpleDateAddDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(SimpleDateAddDays, CrossesMonthAndYearEnds)
{
    const DayCase& c = GetParam();
    EXPECT_EQ(iso(c.start + c.days), c.result);
    // Subtracting the negated count must equal adding the count.
    EXPECT_EQ(iso(c.start - (-c.days)), c.result);
    SimpleDate date = c.start;
    date.addDays(c.days);
    EXPECT_EQ(iso(date), c.result);
    // Subtracting from the moved date must lead back to the start.
    date.subtractDays(c.days);
    EXPECT_EQ(date, c.start);
}

// 1900 has no 29 February, as a multiple of 100, but 2000 has one, as a multiple of 400. The day
// before 1 January of year 1 lies in year 0, so no year is skipped.
INSTANTIATE_TEST_SUITE_P(Cases, SimpleDateAddDays, ::testing::Values(
    DayCase{SimpleDate(2020, 2, 28), 1, "2020-02-29"},
    DayCase{SimpleDate(2020, 2, 28), 2, "2020-03-01"},
    DayCase{SimpleDate(2021, 2, 28), 1, "2021-03-01"},
    DayCase{SimpleDate(1900, 2, 28), 1, "1900-03-01"},
    DayCase{SimpleDate(2000, 2, 28), 1, "2000-02-29"},
    DayCase{SimpleDate(2021, 1, 31), 0, "2021-01-31"},
    DayCase{SimpleDate(2020, 12, 31), 1, "2021-01-01"},
    DayCase{SimpleDate(2021, 3, 1), -1, "2021-02-28"},
    DayCase{SimpleDate(2021, 4, 30), 1, "2021-05-01"},
    DayCase{SimpleDate(2024, 1, 1), 366, "2025-01-01"},
    DayCase{SimpleDate(1, 1, 1), -1, "0000-12-31"}));

TEST(SimpleDate, DateOffsetsAddTheirDayNumber)
{
    SimpleDate date(2021, 1, 1);
    // An offset given as a date adds its day number. Year 1 and month 1 add nothing, so (1, 1, 5)
    // is 5 days.
    date.add(1, 1, 5);
    EXPECT_EQ(iso(date), "2021-01-06");
    // Month 2 stands for the 31 days of January, and day 0 adds none.
    date.add(1, 2, 0);
    EXPECT_EQ(iso(date), "2021-02-06");
    // Year 2 stands for the 365 days of year 1.
    date.add(2, 1, 0);
    EXPECT_EQ(iso(date), "2022-02-06");
    date.subtract(2, 1, 0);
    date.subtract(1, 2, 5);
    EXPECT_EQ(iso(date), "2021-01-01");

    // The offset has day number 31 + 1 = 32, which leads from 1 January to 2 February.
    EXPECT_EQ(iso(SimpleDate(2021, 1, 1) + SimpleDate(1, 2, 1)), "2021-02-02");
    EXPECT_EQ(iso(SimpleDate(2021, 2, 2) - SimpleDate(1, 2, 1)), "2021-01-01");
    SimpleDate farMonth(2021, 1, 1);
    // Months beyond 12 count as the whole year, so month 40 adds 365 days and not 39 months.
    farMonth.add(1, 40, 0);
    EXPECT_EQ(iso(farMonth), "2022-01-01");
}

TEST(SimpleDate, ComparesByDayNumber)
{
    // 32 January is kept as given, but its day number is that of 1 February.
    EXPECT_EQ(SimpleDate(2021, 1, 32), SimpleDate(2021, 2, 1));
    EXPECT_LT(SimpleDate(2020, 12, 31), SimpleDate(2021, 1, 1));
    EXPECT_GT(SimpleDate(2021, 3, 1), SimpleDate(2021, 2, 28));
    EXPECT_LE(SimpleDate(2021, 3, 1), SimpleDate(2021, 3, 1));
    EXPECT_NE(SimpleDate(2021, 3, 1), SimpleDate(2021, 3, 2));
}

struct FormatCase {
    SimpleDate date;
    const char* pattern;
    const char* text;
};

class SimpleDateFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SimpleDateFormat, ReplacesPlaceholders)
{
    EXPECT_EQ(GetParam().date.format(GetParam().pattern), GetParam().text);
}

// %e is the day without a leading zero, %C the year divided by 100 and %D the date with a
// two-digit year. Unknown placeholders and a lone % stay as they are. In "%%d" the first % is
// therefore copied, and "%d" is then replaced, which gives "%04".
INSTANTIATE_TEST_SUITE_P(Patterns, SimpleDateFormat, ::testing::Values(
    FormatCase{SimpleDate(2025, 3, 4), "%e/%D/%C", "3/04.03.25/20"},
    FormatCase{SimpleDate(2025, 3, 4), "%d.%m.%Y", "04.03.2025"},
    FormatCase{SimpleDate(2025, 3, 4), "%F", "04.03.2025"},
    FormatCase{SimpleDate(2025, 3, 4), "%y", "25"},
    FormatCase{SimpleDate(2025, 11, 4), "%e", "11"},
    FormatCase{SimpleDate(25, 3, 4), "%Y %C %F", "0025 00 04.03.0025"},
    FormatCase{SimpleDate(12345, 3, 4), "%Y", "12345"},
    FormatCase{SimpleDate(2005, 3, 4), "%D", "04.03.05"},
    FormatCase{SimpleDate(2025, 3, 4), "%%d", "%04"},
    FormatCase{SimpleDate(2025, 3, 4), "%x %", "%x %"},
    FormatCase{SimpleDate(2025, 3, 4), "no placeholders", "no placeholders"}));

TEST(SimpleDate, ParsesDayMonthYear)
{
    SimpleDate date(1, 1, 1);
    date.parse("1.2.25");
    EXPECT_EQ(date.getDay(), 1);
    EXPECT_EQ(date.getMonth(), 2);
    // A short year is taken literally: 25 is the year 25, not 2025.
    EXPECT_EQ(date.getYear(), 25);
    date.parse("04.03.2025");
    EXPECT_EQ(date.toString(), "04.03.2025");
}

TEST(SimpleDate, RefusedTextLeavesTheDateUnchanged)
{
    // One date serves for all texts, so each refusal must leave day, month and year as they were.
    // A text that fails late, such as "1.2.2025." with its trailing point, must not have stored
    // its first parts.
    SimpleDate date(2025, 3, 4);
    for (const char* text : {"1.2", "", "x.2.2025", "1.2.2025.", "1. 2.2025"}) {
        EXPECT_THROW(date.parse(text), boost::bad_lexical_cast) << text;
        EXPECT_EQ(date.toString(), "04.03.2025") << text;
    }
}

} // namespace
} // namespace tovi::util
