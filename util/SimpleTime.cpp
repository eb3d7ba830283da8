/*
 * Calculates with a time of day by turning its four fields into one 64-bit millisecond count and
 * splitting the result back into fields. countMilliseconds does the counting, and
 * setMillisecondsOfDay the splitting for add, subtract and setSecondsOfDay. The compound operators
 * call add and subtract, and the plain ones apply them to a copy. Text output fills a pattern with
 * padded fields, while parsing cuts fields off the end of the text.
 */
#include "util/SimpleTime.h"

#include "util/FloorDivision.h"
#include "util/FromString.h"
#include "util/PlaceholderText.h"
#include "util/SystemClock.h"
#include "util/TextCut.h"

#include <limits>

namespace tovi::util {

namespace {

constexpr const char* kTimeSeparator = ":";

// The 64-bit result widens the whole sum in countMilliseconds, so the largest int of milliseconds
// plus a full day still fits.
std::int64_t inRange(int value, int limit)
{
    return value >= 0 && value < limit ? value : 0;
}

// ms + 1000 * (s + 60 * m + 3600 * h), with hours, minutes and seconds out of range counted as 0.
std::int64_t countMilliseconds(int hours, int minutes, int seconds, int milliseconds)
{
    return milliseconds + 1000 * (inRange(seconds, 60) + 60 * inRange(minutes, 60) + 3600 * inRange(hours, 24));
}

// Hour 0 becomes 12, 12 stays 12 and 13 becomes 1; hours outside 0 to 23 pass through unchanged.
int twelveHourClock(int hours)
{
    if (hours == 0) {
        return 12;
    }
    return hours > 12 && hours < 24 ? hours - 12 : hours;
}

} // namespace

SimpleTime::SimpleTime()
{
    now();
}

SimpleTime::SimpleTime(int hours, int minutes, int seconds, int milliseconds)
    : milliseconds(milliseconds), seconds(seconds), minutes(minutes), hours(hours)
{
}

void SimpleTime::now()
{
    // One reading serves all four fields; separate readings could pair the milliseconds of a new
    // second with the old second.
    const LocalClockReading reading = readLocalClock();
    hours = reading.local.tm_hour;
    minutes = reading.local.tm_min;
    seconds = reading.local.tm_sec;
    milliseconds = reading.milliseconds;
}

std::int64_t SimpleTime::count() const
{
    return countMilliseconds(hours, minutes, seconds, milliseconds);
}

int SimpleTime::millisecondsOfDay() const
{
    const std::int64_t value = count();
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return value < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(value);
}

int SimpleTime::secondsOfDay() const
{
    return millisecondsOfDay() / 1000;
}

void SimpleTime::setMillisecondsOfDay(int value)
{
    if (value < 0 || value >= kMillisecondsPerDay) {
        value = 0;
    }
    milliseconds = value % 1000;
    seconds = value / 1000 % 60;
    minutes = value / 60000 % 60;
    hours = value / 3600000;
}

void SimpleTime::setSecondsOfDay(int value)
{
    // The range is checked before multiplying, since a large value times 1000 would overflow int;
    // 86399 passes, 86400 gives midnight.
    const bool inDay = value >= 0 && value < kMillisecondsPerDay / 1000;
    setMillisecondsOfDay(inDay ? value * 1000 : 0);
}

int SimpleTime::add(int hours, int minutes, int seconds, int milliseconds)
{
    const std::int64_t total = count() + countMilliseconds(hours, minutes, seconds, milliseconds);
    // The remainder keeps the sign of the total: -100000000 leaves -13600000, which the setter
    // turns into midnight, and the quotient below is -1.
    setMillisecondsOfDay(static_cast<int>(total % kMillisecondsPerDay));
    return static_cast<int>(total / kMillisecondsPerDay);
}

int SimpleTime::subtract(int hours, int minutes, int seconds, int milliseconds)
{
    const std::int64_t difference = count() - countMilliseconds(hours, minutes, seconds, milliseconds);
    // Rounding down keeps the remainder within the setter's range: 01:00 minus two hours is
    // -3600000, so days is -1 and the rest is 82800000, which is 23:00.
    const std::int64_t days = floorDivide(difference, kMillisecondsPerDay);
    setMillisecondsOfDay(static_cast<int>(difference - days * kMillisecondsPerDay));
    return static_cast<int>(days);
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const
{
    return SimpleTime(*this) += other;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const
{
    return SimpleTime(*this) -= other;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other)
{
    add(other.hours, other.minutes, other.seconds, other.milliseconds);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other)
{
    subtract(other.hours, other.minutes, other.seconds, other.milliseconds);
    return *this;
}

std::string SimpleTime::format(const std::string& pattern) const
{
    const std::string hh = zeroPadded(hours, 2);
    const std::string twelve = zeroPadded(twelveHourClock(hours), 2);
    const std::string mm = zeroPadded(minutes, 2);
    const std::string ss = zeroPadded(seconds, 2);
    const std::string amPm = hours >= 12 ? "pm" : "am";

    return replacePlaceholders(pattern, {
        {"%H", hh},
        {"%I", twelve},
        {"%M", mm},
        {"%p", amPm},
        {"%r", twelve + kTimeSeparator + mm + kTimeSeparator + ss + " " + amPm},
        {"%R", hh + kTimeSeparator + mm},
        {"%S", ss},
        {"%T", hh + kTimeSeparator + mm + kTimeSeparator + ss},
        {"%X", zeroPadded(milliseconds, 3)},
    });
}

std::string SimpleTime::toString() const
{
    return format("%T");
}

void SimpleTime::parse(const std::string& text)
{
    std::string rest = text;
    // Cutting from the back lets a date stand in front of the time; for "12:30" the minutes take
    // "12" and nothing is left for the hours.
    const std::string secondsText = takeLastField(rest, kTimeSeparator);
    const std::string minutesText = takeLastField(rest, kTimeSeparator);
    const std::string hoursText = takeRight(rest, 2);

    // The conversions all run before the first assignment, so one that throws leaves the old time
    // whole.
    const int newSeconds = toInt(secondsText);
    const int newMinutes = toInt(minutesText);
    const int newHours = toInt(hoursText);
    hours = newHours;
    minutes = newMinutes;
    seconds = newSeconds;
    milliseconds = 0;
}

} // namespace tovi::util
