/*
 * Checks reading, formatting, arithmetic, comparison and the clock reading of ToviDate, and the
 * separate parser for the compact form. Most tests build a date from German date text, change it
 * and compare its fields through one fixed format, so that a wrong carry shows in whichever field
 * it hits. Extreme years are put in with setYear to reach the numeric limits, where arithmetic
 * must raise instead of wrapping round.
 */
#include "util/ToviDate.h"

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <limits>

namespace tovi::util {
namespace {

// Shows every field down to the milliseconds, which toString leaves out.
std::string full(const ToviDate& date)
{
    return date.format("%Y-%m-%d %T,%X");
}

// The text form carries no milliseconds, so they are set afterwards.
ToviDate at(const char* text, int milliseconds = 0)
{
    ToviDate date(text);
    date.setMilliseconds(milliseconds);
    return date;
}

TEST(ToviDate, ReadsDateAndTime)
{
    EXPECT_EQ(full(ToviDate("04.03.2025 14:05:09")), "2025-03-04 14:05:09,000");
    EXPECT_EQ(full(ToviDate("04.03.2025")), "2025-03-04 00:00:00,000");
    // A trailing blank without a time still means midnight, but a time without seconds is refused.
    EXPECT_EQ(full(ToviDate("04.03.2025 ")), "2025-03-04 00:00:00,000");
    EXPECT_THROW(ToviDate("04.03.2025 14:05"), boost::bad_lexical_cast);
    EXPECT_THROW(ToviDate("2025-03-04"), boost::bad_lexical_cast);
}

TEST(ToviDate, FormatsDateTimeAndTheCombinedForm)
{
    const ToviDate date = at("04.03.2025 14:05:09", 7);
    EXPECT_EQ(date.format("%d.%m.%Y %H:%M:%S,%X"), "04.03.2025 14:05:09,007");
    EXPECT_EQ(date.format("%c"), "14:05:09 04.03.2025");
    // The letters do not all mean what they do in strftime: %e gives 3 for 4 March, not the day.
    // %r is the twelve-hour time with a lower-case suffix.
    EXPECT_EQ(date.format("[%c] %e %r"), "[14:05:09 04.03.2025] 3 02:05:09 pm");
    EXPECT_EQ(date.toString(), "14:05:09 04.03.2025");
}

TEST(ToviDate, CarryMovesTheDateByExactlyOneDay)
{
    ToviDate date = at("31.12.2025 23:59:59", 999);
    // The arguments run from years down to milliseconds, so this adds a single millisecond, which
    // carries through every field up to the year.
    date.add(0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(full(date), "2026-01-01 00:00:00,000");

    date.subtract(0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(full(date), "2025-12-31 23:59:59,999");

    ToviDate early = at("01.03.2024 01:00:00");
    early.subtract(0, 0, 0, 2, 0, 0, 0);
    EXPECT_EQ(full(early), "2024-02-29 23:00:00,000");
}

TEST(ToviDate, DateBeyondTheCalendarLeavesTheTimeUnchanged)
{
    ToviDate last = at("31.12.2025 23:59:59", 999);
    last.setYear(std::numeric_limits<int>::max());
    // The next day would lie in a year that int cannot hold. The exception must leave the object
    // as it was, so the time may not already have rolled over to 00:00:00,000 when the date fails.
    EXPECT_THROW(last.add(0, 0, 0, 0, 0, 0, 1), boost::numeric::positive_overflow);
    EXPECT_EQ(last.format("%d.%m. %T,%X"), "31.12. 23:59:59,999");
    EXPECT_EQ(last.getYear(), std::numeric_limits<int>::max());

    ToviDate first = at("01.01.2025 00:00:00");
    first.setYear(std::numeric_limits<int>::min());
    EXPECT_THROW(first.subtract(0, 0, 0, 0, 0, 0, 1), boost::numeric::negative_overflow);
    EXPECT_EQ(first.format("%d.%m. %T,%X"), "01.01. 00:00:00,000");
    EXPECT_EQ(first.getYear(), std::numeric_limits<int>::min());
}

struct MoveCase {
    const char* start;
    int years, months, days, hours, minutes, seconds, milliseconds;
    const char* result;
};

// GoogleTest finds this overload through the namespace of MoveCase, so it must stay there; a
// failed case is then printed readably.
void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.start << " by " << c.years << "/" << c.months << "/" << c.days << " " << c.hours << ":"
         << c.minutes << ":" << c.seconds << "," << c.milliseconds;
}

class ToviDateMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ToviDateMove, AddAndSubtractAreInverse)
{
    const MoveCase& c = GetParam();
    ToviDate date(c.start);
    date.add(c.years, c.months, c.days, c.hours, c.minutes, c.seconds, c.milliseconds);
    EXPECT_EQ(full(date), c.result);
    // The way back only meets the start if no day is cut to a shorter month; the cases that move
    // months or years therefore begin on the first.
    date.subtract(c.years, c.months, c.days, c.hours, c.minutes, c.seconds, c.milliseconds);
    EXPECT_EQ(date, ToviDate(c.start));
}

INSTANTIATE_TEST_SUITE_P(Cases, ToviDateMove, ::testing::Values(
    MoveCase{"28.02.2020 12:00:00", 0, 0, 1, 0, 0, 0, 0, "2020-02-29 12:00:00,000"},
    MoveCase{"28.02.2020 12:00:00", 0, 0, 0, 12, 0, 0, 0, "2020-02-29 00:00:00,000"},
    MoveCase{"28.02.2021 12:00:00", 0, 0, 0, 12, 0, 0, 0, "2021-03-01 00:00:00,000"},
    MoveCase{"31.12.2020 00:00:00", 0, 0, 0, 0, 0, 0, 2 * 86400000, "2021-01-02 00:00:00,000"},
    MoveCase{"01.01.2021 00:00:00", 0, 1, 0, 0, 0, 0, 0, "2021-02-01 00:00:00,000"},
    MoveCase{"01.01.2021 00:00:00", 1, 0, 0, 0, 0, 0, 0, "2022-01-01 00:00:00,000"},
    MoveCase{"01.01.2021 10:00:00", 0, 0, 3, 23, 59, 59, 999, "2021-01-05 09:59:59,999"},
    MoveCase{"01.01.2021 10:00:00", 0, 0, 0, 0, 0, 0, 0, "2021-01-01 10:00:00,000"}));

TEST(ToviDate, DayOperators)
{
    const ToviDate date = at("28.02.2020 12:00:00", 5);
    EXPECT_EQ(full(date + 2), "2020-03-01 12:00:00,005");
    // 28 February is day 59 of the year, so going back 59 days lands on 31 December of the year
    // before.
    EXPECT_EQ(full(date - 59), "2019-12-31 12:00:00,005");
    ToviDate moved = date;
    moved += 1;
    moved -= 2;
    EXPECT_EQ(full(moved), "2020-02-27 12:00:00,005");
}

TEST(ToviDate, DifferenceSplitsTheAbsoluteValue)
{
    const ToviDate later = at("04.03.2025 14:05:09", 7);
    const ToviDate earlier = at("01.03.2025 12:00:00");

    const DateDifference forward = later - earlier;
    EXPECT_TRUE(forward.positive);
    EXPECT_EQ(forward.days, 3);
    EXPECT_EQ(forward.hours, 2);
    EXPECT_EQ(forward.minutes, 5);
    EXPECT_EQ(forward.seconds, 9);
    EXPECT_EQ(forward.milliseconds, 7);

    const DateDifference backward = earlier - later;
    // The sign is held only in this flag; the parts stay non-negative in both directions. A
    // difference of zero counts as positive.
    EXPECT_FALSE(backward.positive);
    EXPECT_EQ(backward.days, 3);
    EXPECT_EQ(backward.milliseconds, 7);

    const DateDifference none = later - later;
    EXPECT_TRUE(none.positive);
    EXPECT_EQ(none.days + none.hours + none.minutes + none.seconds + none.milliseconds, 0);
}

TEST(ToviDate, DifferenceOfMoreDaysThanAnIntRaises)
{
    ToviDate far("01.01.10000000");
    ToviDate near("01.01.1");
    // Ten million years are about 3.65 billion days, more than an int holds; five million years,
    // about 1.83 billion, still fit.
    EXPECT_THROW(far - near, boost::numeric::positive_overflow);
    far.setYear(5000000);
    // 01.01.1 has day number 1, hence the subtraction.
    EXPECT_EQ((far - near).days, SimpleDate(5000000, 1, 1).dayNumber() - 1);
}

TEST(ToviDate, MillisecondCountAndOrder)
{
    // 730120 is the day number of 1 January 2000. The factor is widened first because the product
    // is far beyond the range of int.
    EXPECT_EQ(ToviDate("01.01.2000").millisecondCount(), std::int64_t(730120) * 86400000);
    EXPECT_EQ(at("01.01.2000 00:00:01", 1).millisecondCount(), std::int64_t(730120) * 86400000 + 1001);
    // 1000 milliseconds compare equal to one full second.
    EXPECT_EQ(at("01.01.2000 00:00:01"), at("01.01.2000 00:00:00", 1000));
    EXPECT_LT(at("31.12.1999 23:59:59", 999), ToviDate("01.01.2000"));
    EXPECT_GT(ToviDate("02.01.2000"), at("01.01.2000 23:59:59", 999));
    EXPECT_NE(ToviDate("02.01.2000"), ToviDate("01.01.2000"));

    ToviDate absurd("01.01.2000");
    absurd.setYear(std::numeric_limits<int>::max());
    // Such a year would need about 6.8e19 milliseconds, while a signed 64-bit count ends near
    // 9.2e18.
    EXPECT_THROW(absurd.millisecondCount(), boost::numeric::positive_overflow);
    absurd.setYear(std::numeric_limits<int>::min());
    EXPECT_THROW(absurd.millisecondCount(), boost::numeric::negative_overflow);
}

// Converts a clock reading to local time and then to the count ToviDate uses, so that both sides
// of the comparison are in the same time zone and unit.
std::int64_t localMillisecondCount(std::chrono::system_clock::time_point instant)
{
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch());
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch.count() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Only a starting point: each field is overwritten below. tm counts years from 1900 and months
    // from 0, hence the two corrections.
    ToviDate date("01.01.2000");
    date.setYear(local.tm_year + 1900);
    date.setMonth(local.tm_mon + 1);
    date.setDay(local.tm_mday);
    date.setHours(local.tm_hour);
    date.setMinutes(local.tm_min);
    date.setSeconds(local.tm_sec);
    date.setMilliseconds(static_cast<int>(sinceEpoch.count() % 1000));
    return date.millisecondCount();
}

TEST(ToviDate, NowLiesBetweenTwoClockReadings)
{
    for (int i = 0; i < 200; ++i) {
        const auto before = std::chrono::system_clock::now();
        const ToviDate now;
        const auto after = std::chrono::system_clock::now();
        // Both bounds are inclusive, since readings cut to whole milliseconds are often equal.
        ASSERT_LE(localMillisecondCount(before), now.millisecondCount());
        ASSERT_LE(now.millisecondCount(), localMillisecondCount(after));
    }
}

TEST(ParseToviDate, ReadsTheCompactForm)
{
    ToviDate date = at("01.01.2000 01:01:01", 5);
    // The date starts with other values, including 5 milliseconds, to show that parsing replaces
    // every field.
    ASSERT_TRUE(parseToviDate("20250304140509", date));
    EXPECT_EQ(full(date), "2025-03-04 14:05:09,000");

    // Fields the text does not reach become 0, even month and day.
    ASSERT_TRUE(parseToviDate("2025", date));
    EXPECT_EQ(full(date), "2025-00-00 00:00:00,000");

    // The columns have fixed widths, so a blank may stand for the leading zero of month or day.
    ASSERT_TRUE(parseToviDate("2025 3 4", date));
    EXPECT_EQ(full(date), "2025-03-04 00:00:00,000");

    // The parser checks no ranges; a result of true does not promise a date that exists.
    ASSERT_TRUE(parseToviDate("20259999", date));
    EXPECT_EQ(full(date), "2025-99-99 00:00:00,000");
}

TEST(ParseToviDate, UnreadableTextGivesZeroFields)
{
    ToviDate date = at("01.01.2000 01:01:01");
    // Text without digits is still accepted and gives zeros; only empty or blank text returns
    // false, and then the date keeps its old value.
    ASSERT_TRUE(parseToviDate("abc", date));
    EXPECT_EQ(full(date), "0000-00-00 00:00:00,000");
}

TEST(ParseToviDate, EmptyTextIsRefused)
{
    ToviDate date = at("01.01.2000 01:01:01");
    EXPECT_FALSE(parseToviDate("", date));
    EXPECT_FALSE(parseToviDate(" \t\n", date));
    EXPECT_EQ(full(date), "2000-01-01 01:01:01,000");
}

} // namespace
} // namespace tovi::util
