/*
 * Pins down a time of day built from four fields and the millisecond count derived from them.
 * Tables of cases drive the add, subtract and format checks, while plain tests cover the setters,
 * operators and parser. Many results are read back through format with "%T,%X", so a change in
 * format also shows up in the arithmetic tests. Hours, minutes and seconds outside their range
 * enter the count as 0, which explains several of the rows.
 */
#include "util/SimpleTime.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <limits>

namespace tovi::util {
namespace {

// One row serves both move suites: the four amounts go to add or subtract, and days is the signed
// day carry the call must return.
struct MoveCase {
    SimpleTime start;
    int hours, minutes, seconds, milliseconds;
    const char* result; // "%T,%X"
    int days;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// MoveCase.
void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.start.format("%T,%X") << " by " << c.hours << ":" << c.minutes << ":" << c.seconds << ","
         << c.milliseconds;
}

class SimpleTimeAdd : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SimpleTimeAdd, CarriesWholeDays)
{
    const MoveCase& c = GetParam();
    SimpleTime time = c.start;
    EXPECT_EQ(time.add(c.hours, c.minutes, c.seconds, c.milliseconds), c.days);
    EXPECT_EQ(time.format("%T,%X"), c.result);
}

// The total splits into whole days and a rest. 1:00 plus 129600000 ms (36 hours) makes 37 hours,
// so 13:00 and 1 day. The largest int, 2147483647 ms, holds 24 days (2073600000 ms) and 73883647
// ms, which is 20:31:23,647.
INSTANTIATE_TEST_SUITE_P(Cases, SimpleTimeAdd, ::testing::Values(
    MoveCase{SimpleTime(23, 59, 59, 999), 0, 0, 0, 1, "00:00:00,000", 1},
    MoveCase{SimpleTime(10, 0, 0, 0), 14, 0, 0, 0, "00:00:00,000", 1},
    MoveCase{SimpleTime(10, 0, 0, 0), 25, 0, 0, 0, "10:00:00,000", 0},   // 25 hours count as 0
    MoveCase{SimpleTime(0, 0, 0, 0), 0, 0, 0, 90000000, "01:00:00,000", 1},
    MoveCase{SimpleTime(1, 0, 0, 0), 0, 0, 0, 3 * 86400000 / 2, "13:00:00,000", 1},
    MoveCase{SimpleTime(0, 0, 0, 0), 0, 0, 0, -1, "00:00:00,000", 0},      // a negative total stops at 0
    MoveCase{SimpleTime(0, 0, 0, 0), 0, 0, 0, -100000000, "00:00:00,000", -1}, // and carries towards zero
    MoveCase{SimpleTime(0, 0, 0, 0), 0, 0, 0, std::numeric_limits<int>::max(), "20:31:23,647", 24}));

class SimpleTimeSubtract : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SimpleTimeSubtract, BorrowsWholeDays)
{
    const MoveCase& c = GetParam();
    SimpleTime time = c.start;
    EXPECT_EQ(time.subtract(c.hours, c.minutes, c.seconds, c.milliseconds), c.days);
    EXPECT_EQ(time.format("%T,%X"), c.result);
}

// Borrowing rounds down, unlike a negative total in add: 0:00 minus two days and 1 ms is
// -172800001 ms, hence -3 days and 23:59:59,999. Subtracting a negative amount moves forward and
// can carry a day. 49 hours are out of range and count as 0.
INSTANTIATE_TEST_SUITE_P(Cases, SimpleTimeSubtract, ::testing::Values(
    MoveCase{SimpleTime(1, 0, 0, 0), 2, 0, 0, 0, "23:00:00,000", -1},
    MoveCase{SimpleTime(5, 0, 0, 0), 2, 0, 0, 0, "03:00:00,000", 0},
    MoveCase{SimpleTime(0, 0, 0, 0), 0, 0, 0, 1, "23:59:59,999", -1},
    MoveCase{SimpleTime(0, 0, 0, 0), 0, 0, 0, 2 * 86400000 + 1, "23:59:59,999", -3},
    MoveCase{SimpleTime(5, 0, 0, 0), 49, 0, 0, 0, "05:00:00,000", 0},
    MoveCase{SimpleTime(5, 0, 0, 0), 0, 0, 0, -3600000, "06:00:00,000", 0},
    MoveCase{SimpleTime(23, 0, 0, 0), 0, 0, 0, -3600000, "00:00:00,000", 1}));

// Milliseconds are exempt from the range check, so -5 stays -5.
TEST(SimpleTime, CountsOutOfRangeFieldsAsZero)
{
    EXPECT_EQ(SimpleTime(1, 2, 3, 4).millisecondsOfDay(), 3723004);
    EXPECT_EQ(SimpleTime(1, 2, 3, 4).secondsOfDay(), 3723);
    EXPECT_EQ(SimpleTime(24, 60, 60, 5).millisecondsOfDay(), 5);
    EXPECT_EQ(SimpleTime(-1, -1, -1, 5).millisecondsOfDay(), 5);
    EXPECT_EQ(SimpleTime(0, 0, 0, -5).millisecondsOfDay(), -5);
    // 23 hours are 82800000 ms, so adding the largest int would overflow; the count stops at that
    // int instead.
    EXPECT_EQ(SimpleTime(23, 0, 0, std::numeric_limits<int>::max()).millisecondsOfDay(),
              std::numeric_limits<int>::max());
}

// Counts from 0 to 86399999 ms are taken; one outside that range sets midnight.
TEST(SimpleTime, SetsTheDayCountOnlyWithinOneDay)
{
    SimpleTime time(1, 1, 1, 1);
    time.setMillisecondsOfDay(86399999);
    EXPECT_EQ(time.format("%T,%X"), "23:59:59,999");
    time.setMillisecondsOfDay(86400000);
    EXPECT_EQ(time.format("%T,%X"), "00:00:00,000");
    time.setSecondsOfDay(3661);
    EXPECT_EQ(time.format("%T,%X"), "01:01:01,000");
    time.setMillisecondsOfDay(-1);
    EXPECT_EQ(time.format("%T,%X"), "00:00:00,000");
    // Starting from 5 seconds shows that the refused count clears the old time. 1000000000 seconds
    // in milliseconds would not fit in a 32-bit int.
    time.setSecondsOfDay(5);
    time.setSecondsOfDay(1000000000);
    EXPECT_EQ(time.format("%T,%X"), "00:00:00,000");
}

TEST(SimpleTime, OperatorsIgnoreTheCarryAndCompareByCount)
{
    const SimpleTime late(23, 0, 0, 0);
    EXPECT_EQ((late + SimpleTime(2, 0, 0, 0)).toString(), "01:00:00");
    EXPECT_EQ((SimpleTime(1, 0, 0, 0) - SimpleTime(2, 0, 0, 0)).toString(), "23:00:00");
    SimpleTime time(12, 0, 0, 0);
    time += SimpleTime(0, 30, 0, 0);
    time -= SimpleTime(0, 0, 1, 0);
    EXPECT_EQ(time.toString(), "12:29:59");

    // Comparison goes by the count, not the fields, so one second equals 1000 ms.
    EXPECT_EQ(SimpleTime(0, 0, 1, 0), SimpleTime(0, 0, 0, 1000));
    EXPECT_EQ(SimpleTime(24, 0, 0, 0), SimpleTime(0, 0, 0, 0));
    EXPECT_LT(SimpleTime(1, 0, 0, 0), SimpleTime(1, 0, 0, 1));
    EXPECT_GE(SimpleTime(1, 0, 0, 1), SimpleTime(1, 0, 0, 1));
    EXPECT_NE(SimpleTime(1, 0, 0, 0), SimpleTime(2, 0, 0, 0));
}

struct FormatCase {
    SimpleTime time;
    const char* pattern;
    const char* text;
};

class SimpleTimeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SimpleTimeFormat, ReplacesPlaceholders)
{
    EXPECT_EQ(GetParam().time.format(GetParam().pattern), GetParam().text);
}

// On the 12-hour clock hours 0 and 12 both print as 12. %H prints the stored field, so -5 gives
// -05 although it counts as 0. A percent sign with no known letter after it is copied: in %%H the
// first one stays and %H then gives 01.
INSTANTIATE_TEST_SUITE_P(Patterns, SimpleTimeFormat, ::testing::Values(
    FormatCase{SimpleTime(14, 5, 9, 7), "%H|%M|%S|%X", "14|05|09|007"},
    FormatCase{SimpleTime(14, 5, 9, 7), "%r", "02:05:09 pm"},
    FormatCase{SimpleTime(14, 5, 9, 7), "%R", "14:05"},
    FormatCase{SimpleTime(14, 5, 9, 7), "%T", "14:05:09"},
    FormatCase{SimpleTime(0, 30, 0, 0), "%I:%M %p", "12:30 am"},
    FormatCase{SimpleTime(12, 30, 0, 0), "%I:%M %p", "12:30 pm"},
    FormatCase{SimpleTime(13, 0, 0, 0), "%I %p", "01 pm"},
    FormatCase{SimpleTime(11, 0, 0, 0), "%I %p", "11 am"},
    FormatCase{SimpleTime(-5, 0, 0, 0), "%H", "-05"},
    FormatCase{SimpleTime(1, 2, 3, 4), "%%H %Q %", "%01 %Q %"},
    FormatCase{SimpleTime(1, 2, 3, 4), "no placeholders", "no placeholders"},
    FormatCase{SimpleTime(1, 2, 3, 4), "%H%H", "0101"}));

TEST(SimpleTime, ParsesTheEndOfAText)
{
    SimpleTime time(0, 0, 0, 5);
    // The date in front is ignored, and the 5 ms from the constructor are reset to 0.
    time.parse("2025-01-02 07:08:09");
    EXPECT_EQ(time.format("%T,%X"), "07:08:09,000");
    time.parse("7:8:9");
    EXPECT_EQ(time.toString(), "07:08:09");
    // Second 60 is accepted and kept in the field, although the day count treats it as 0.
    time.parse("23:59:60");
    EXPECT_EQ(time.getSeconds(), 60);
}

TEST(SimpleTime, RefusedTextLeavesTheTimeUnchanged)
{
    // One object serves the whole loop, so a field stored before the failure would show up here.
    SimpleTime time(1, 2, 3, 4);
    for (const char* text : {"12:30", "", "ab:cd:ef", "x7:08:09", "07:08:9 "}) {
        EXPECT_THROW(time.parse(text), boost::bad_lexical_cast) << text;
        EXPECT_EQ(time.format("%T,%X"), "01:02:03,004") << text;
    }
}

} // namespace
} // namespace tovi::util
