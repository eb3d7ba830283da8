// Readings of the system clock: the local broken-down time, the millisecond part, and the time since
// 1970-01-01 00:00 UTC taken from the 100-nanosecond file time.
#pragma once

#include <cstdint>
#include <ctime>

namespace tovi::util {

// One reading of the clock: the local broken-down time and the milliseconds of the same instant.
struct LocalClockReading {
    std::tm local{};
    int milliseconds = 0;
};

LocalClockReading readLocalClock();

// The millisecond part (0 to 999) of the current system time.
int currentMilliseconds();
// The current calendar time in seconds; `local` receives its local broken-down form.
std::int64_t localNow(std::tm& local);

// The current time since 1970-01-01 00:00 UTC into `seconds` and `microseconds`, and the local time zone's
// offset in minutes west of UTC and its daylight-saving flag into `minutesWest` and `daylight`. Either pair
// may be null. Returns 0.
int getTimeOfDay(std::int64_t* seconds, std::int64_t* microseconds, int* minutesWest, int* daylight);
// A file time (100-nanosecond units since 1601-01-01 00:00 UTC) as seconds and microseconds since
// 1970-01-01 00:00 UTC; microseconds stay in 0 to 999999, also before 1970. Does nothing when a pointer is
// null. Returns 0.
int fileTimeToUnixTime(const std::uint64_t* fileTime, std::int64_t* seconds, std::int64_t* microseconds);

} // namespace tovi::util
