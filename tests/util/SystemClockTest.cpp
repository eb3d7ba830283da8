/*
 * Checks the conversion of file times to Unix time and the functions that read the current clock.
 * The conversion has exact expected values. Clock readings cannot be predicted, so they are
 * bracketed between two other readings or checked for their range.
 */
#include "util/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <limits>

namespace tovi::util {
namespace {

// The distance from file time 0 to 1970 in units of 100 ns: divided by 10000000 it is 11644473600
// seconds, the value the case for file time 0 expects with a minus sign.
constexpr std::uint64_t kUnixEpoch = 116444736000000000;

TEST(FileTimeToUnixTime, CountsFrom1970)
{
    struct Case {
        std::uint64_t fileTime;
        std::int64_t seconds;
        std::int64_t microseconds;
    };
    // Ten units make a microsecond and a remainder is dropped, so 15 units give 1. Times before
    // 1970 round down to keep microseconds non-negative: -5 units become second -1 plus 999999.
    // The last two cases lie more than the largest signed 64-bit value after 1970, so a signed
    // difference would turn negative.
    for (const Case& c : {
             Case{kUnixEpoch, 0, 0},
             Case{kUnixEpoch + 15, 0, 1},
             Case{kUnixEpoch + 864000000000 + 50, 86400, 5},
             Case{kUnixEpoch - 5, -1, 999999},
             Case{0, -11644473600, 0},
             Case{kUnixEpoch + (std::uint64_t(1) << 63) + 10, 922337203685, 477581},
             Case{std::numeric_limits<std::uint64_t>::max(), 1833029933770, 955161},
         }) {
        // The 7 is a marker: a case that expects 0 passes only if the function really writes it.
        std::int64_t seconds = 7;
        std::int64_t microseconds = 7;
        EXPECT_EQ(fileTimeToUnixTime(&c.fileTime, &seconds, &microseconds), 0);
        EXPECT_EQ(seconds, c.seconds) << c.fileTime;
        EXPECT_EQ(microseconds, c.microseconds) << c.fileTime;
    }
}

// One null pointer is enough to leave the other output unwritten, yet the result is still 0.
TEST(FileTimeToUnixTime, NullPointerDoesNothing)
{
    const std::uint64_t fileTime = kUnixEpoch + 10;
    std::int64_t seconds = 7;
    std::int64_t microseconds = 7;
    EXPECT_EQ(fileTimeToUnixTime(nullptr, &seconds, &microseconds), 0);
    EXPECT_EQ(fileTimeToUnixTime(&fileTime, nullptr, &microseconds), 0);
    EXPECT_EQ(fileTimeToUnixTime(&fileTime, &seconds, nullptr), 0);
    EXPECT_EQ(seconds, 7);
    EXPECT_EQ(microseconds, 7);
}

// std::time may read a coarser clock that lags the precise one by a tick, so the bounds come from the
// same clock that getTimeOfDay reads.
std::int64_t wallClockSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST(GetTimeOfDay, ReadsTheSystemTimeAndTheZone)
{
    // These start values fail the checks below, so an output that is not written is noticed.
    std::int64_t seconds = 0;
    std::int64_t microseconds = -1;
    int minutesWest = 100000;
    int daylight = -1;
    const std::int64_t before = wallClockSeconds();
    EXPECT_EQ(getTimeOfDay(&seconds, &microseconds, &minutesWest, &daylight), 0);
    const std::int64_t after = wallClockSeconds();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    EXPECT_GE(microseconds, 0);
    EXPECT_LT(microseconds, 1000000);
    EXPECT_LE(minutesWest < 0 ? -minutesWest : minutesWest, 24 * 60);
    EXPECT_TRUE(daylight == 0 || daylight == 1);

    // The time pair and the zone pair can each be left out.
    EXPECT_EQ(getTimeOfDay(nullptr, nullptr, &minutesWest, &daylight), 0);
    EXPECT_EQ(getTimeOfDay(&seconds, &microseconds, nullptr, nullptr), 0);
}

TEST(LocalNow, GivesTheCalendarTimeAndItsLocalForm)
{
    std::tm local{};
    const std::time_t before = std::time(nullptr);
    const std::int64_t now = localNow(local);
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));

    std::tm expected{};
    // The expected fields come from the returned value, not from a new clock reading, so a second
    // that ends in between cannot break the comparison.
    const std::time_t seconds = static_cast<std::time_t>(now);
    localtime_r(&seconds, &expected);
    EXPECT_EQ(local.tm_year, expected.tm_year);
    EXPECT_EQ(local.tm_yday, expected.tm_yday);
    EXPECT_EQ(local.tm_hour, expected.tm_hour);
    EXPECT_EQ(local.tm_sec, expected.tm_sec);
}

// Checks the range 0 to 999 and not that the value advances, since quick calls may fall into the
// same millisecond.
TEST(CurrentMilliseconds, StaysWithinOneSecond)
{
    for (int i = 0; i < 100; ++i) {
        const int milliseconds = currentMilliseconds();
        ASSERT_GE(milliseconds, 0);
        ASSERT_LT(milliseconds, 1000);
    }
}

} // namespace
} // namespace tovi::util
