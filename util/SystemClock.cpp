/*
 * Reads the system clock in two ways: as local broken-down time with milliseconds, and as seconds
 * and microseconds since 1970. The second way takes the time as a file time and converts it with
 * fileTimeToUnixTime, which also accepts a caller's own value. The time-zone settings are kept
 * after their first use.
 */
#include "util/SystemClock.h"

#include "util/FloorDivision.h"

#include <chrono>
#include <time.h>

namespace tovi::util {

namespace {

// File time of 1970-01-01 00:00 UTC.
constexpr std::int64_t kUnixEpochAsFileTime = 116444736000000000;
constexpr std::int64_t kMicrosecondsPerSecond = 1000000;

std::uint64_t currentFileTime()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
        sinceEpoch);
    return static_cast<std::uint64_t>(ticks.count() + kUnixEpochAsFileTime);
}

// The run time's time-zone settings, read once.
struct TimeZone {
    int minutesWest;
    int daylight;
};

const TimeZone& localTimeZone()
{
    // The static is initialised on the first call, so later changes to the zone settings are not
    // seen. tzset must run first because it fills timezone, in seconds west of UTC (-3600 becomes
    // -60 minutes), and daylight, which tells whether the zone has daylight-saving rules, not
    // whether they apply now.
    static const TimeZone zone = [] {
        ::tzset();
        return TimeZone{static_cast<int>(::timezone / 60), ::daylight};
    }();
    return zone;
}

} // namespace

LocalClockReading readLocalClock()
{
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    // Rounding down keeps the milliseconds in 0 to 999 before 1970 too: -1 ms becomes second -1
    // and 999 ms.
    const std::time_t seconds = static_cast<std::time_t>(floorDivide(sinceEpoch.count(), 1000));

    LocalClockReading reading;
    reading.milliseconds = static_cast<int>(sinceEpoch.count() - std::int64_t(seconds) * 1000);
    ::localtime_r(&seconds, &reading.local);
    return reading;
}

int currentMilliseconds()
{
    return readLocalClock().milliseconds;
}

std::int64_t localNow(std::tm& local)
{
    const std::time_t now = std::time(nullptr);
    ::localtime_r(&now, &local);
    return static_cast<std::int64_t>(now);
}

int getTimeOfDay(std::int64_t* seconds, std::int64_t* microseconds, int* minutesWest, int* daylight)
{
    if (seconds && microseconds) {
        const std::uint64_t fileTime = currentFileTime();
        fileTimeToUnixTime(&fileTime, seconds, microseconds);
    }
    if (minutesWest && daylight) {
        const TimeZone& zone = localTimeZone();
        *minutesWest = zone.minutesWest;
        *daylight = zone.daylight;
    }
    return 0;
}

int fileTimeToUnixTime(const std::uint64_t* fileTime, std::int64_t* seconds, std::int64_t* microseconds)
{
    if (!fileTime || !seconds || !microseconds) {
        return 0;
    }
    // Every file time fits as microseconds since 1970 into 64 signed bits; the ones before 1970 give negative
    // counts, rounded down so that the microseconds stay positive.
    constexpr auto kEpoch = static_cast<std::uint64_t>(kUnixEpochAsFileTime);
    // Each branch subtracts the smaller unsigned value from the larger, so nothing wraps. One unit
    // before 1970 gives (1 + 9) / 10 = 1, hence -1 microsecond, which splits into second -1 and
    // 999999 microseconds.
    const std::int64_t sinceUnixEpoch = *fileTime >= kEpoch
                                            ? static_cast<std::int64_t>((*fileTime - kEpoch) / 10)
                                            : -static_cast<std::int64_t>((kEpoch - *fileTime + 9) / 10);
    *seconds = floorDivide(sinceUnixEpoch, kMicrosecondsPerSecond);
    *microseconds = sinceUnixEpoch - *seconds * kMicrosecondsPerSecond;
    return 0;
}

} // namespace tovi::util
