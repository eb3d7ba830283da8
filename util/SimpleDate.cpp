/*
 * Does calendar arithmetic by way of day numbers, where January 1st of year 1 is day 1. The adding
 * and subtracting methods and operators end in moveByDays, which converts the date to its number,
 * shifts it in 64 bits and rebuilds the date with fromDayNumber. The constructor and parse store
 * their fields unchecked, so an impossible date can exist until a move normalises it. Formatting
 * fills a pattern through replacePlaceholders.
 */
#include "util/SimpleDate.h"

#include "util/FromString.h"
#include "util/PlaceholderText.h"
#include "util/SystemClock.h"
#include "util/TextCut.h"
#include "util/ToString.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace tovi::util {

namespace {

constexpr const char* kDateSeparator = ".";
constexpr int kMonthsPerYear = 12;

constexpr std::array<int, kMonthsPerYear> kDaysPerMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeap(std::int64_t year)
{
    // 2000 is a leap year and 1900 is not; years below 1 never are.
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// `month` must be 1 to 12, as it indexes the table; the loops that call this keep to that range.
int daysInMonth(int month, std::int64_t year)
{
    return month == 2 && isLeap(year) ? 29 : kDaysPerMonth[static_cast<std::size_t>(month - 1)];
}

// The day number of the day before January 1st of `year`.
std::int64_t daysBeforeYear(std::int64_t year)
{
    const std::int64_t previous = year - 1;
    // For 2001 this is 730000 + 500 - 20 + 5 = 730485.
    return 365 * previous + previous / 4 - previous / 100 + previous / 400;
}

int daysBeforeMonthOf(std::int64_t month, std::int64_t year)
{
    int days = 0;
    // The second bound protects the table from unchecked months: a month above 12 counts as the
    // whole year, one below 2 as no days. March 2024 gives 31 + 29 = 60.
    for (int m = 1; m < month && m <= kMonthsPerYear; ++m) {
        days += daysInMonth(m, year);
    }
    return days;
}

} // namespace

bool isLeapYear(int year)
{
    return isLeap(year);
}

int daysBeforeMonth(int month, int year)
{
    return daysBeforeMonthOf(month, year);
}

std::int64_t SimpleDate::dayNumberOf(std::int64_t year, std::int64_t month, std::int64_t day)
{
    return day + daysBeforeMonthOf(month, year) + daysBeforeYear(year);
}

SimpleDate::SimpleDate()
{
    today();
}

SimpleDate::SimpleDate(int year, int month, int day) : year(year), month(month), day(day) {}

SimpleDate SimpleDate::fromDayNumber(std::int64_t dayNumber)
{
    // Estimate the year from the mean Gregorian year of 146097 / 400 days, then settle it so that the day
    // lies after the start of the year and not after the start of the next one.
    constexpr std::int64_t kDaysPer400Years = 146097;
    std::int64_t cycles = dayNumber / kDaysPer400Years;
    std::int64_t rest = dayNumber % kDaysPer400Years;
    // The C++ remainder takes the sign of the dividend. Day -1 gives cycle 0 and rest -1, which
    // becomes cycle -1 and rest 146096.
    if (rest < 0) {
        --cycles;
        rest += kDaysPer400Years;
    }
    std::int64_t year = cycles * 400 + rest * 400 / kDaysPer400Years + 1;
    // The estimate is off by a year at most; far beyond the int range there is nothing to settle.
    constexpr std::int64_t kSlack = 2;
    if (year > std::numeric_limits<int>::max() + kSlack) {
        throw boost::numeric::positive_overflow();
    }
    if (year < std::numeric_limits<int>::min() - kSlack) {
        throw boost::numeric::negative_overflow();
    }
    // Day 1461, December 31st of year 4, is estimated as year 5. As 1461 days lie before year 5,
    // the loop steps back to 4.
    while (daysBeforeYear(year) >= dayNumber) {
        --year;
    }
    while (daysBeforeYear(year + 1) < dayNumber) {
        ++year;
    }
    // Raises when the settled year still lies just outside the int range, which the slack above
    // lets through.
    const int calendarYear = boost::numeric_cast<int>(year);

    // Years below 1 have no leap day, while the formula gives some of them 366 days; such a last day
    // becomes December 32nd, so that its day number still comes back.
    int remaining = static_cast<int>(dayNumber - daysBeforeYear(year));
    int month = 1;
    // Stopping at December leaves any surplus day in `remaining` instead of running past the
    // table.
    while (month < kMonthsPerYear && remaining > daysInMonth(month, calendarYear)) {
        remaining -= daysInMonth(month, calendarYear);
        ++month;
    }
    return SimpleDate(calendarYear, month, remaining);
}

void SimpleDate::today()
{
    const LocalClockReading reading = readLocalClock();
    // tm_year counts from 1900 and tm_mon from 0.
    year = reading.local.tm_year + 1900;
    month = reading.local.tm_mon + 1;
    day = reading.local.tm_mday;
}

std::int64_t SimpleDate::dayNumber() const
{
    return dayNumberOf(year, month, day);
}

int SimpleDate::dayOfYear() const
{
    // Added in 64 bits because `day` is unchecked and may be near the int limit; the sum is then
    // capped.
    const std::int64_t days = std::int64_t(daysBeforeMonth(month, year)) + day;
    return static_cast<int>(std::min<std::int64_t>(days, std::numeric_limits<int>::max()));
}

void SimpleDate::moveByDays(std::int64_t days)
{
    *this = fromDayNumber(dayNumber() + days);
}

void SimpleDate::addDays(int days)
{
    moveByDays(days);
}

void SimpleDate::subtractDays(int days)
{
    // Widened before negating, since the smallest int has no positive counterpart.
    moveByDays(-std::int64_t(days));
}

void SimpleDate::add(int year, int month, int day)
{
    // The three numbers are read as a date, not as separate spans: (1, 1, 5) moves by 5 days.
    moveByDays(dayNumberOf(year, month, day));
}

void SimpleDate::subtract(int year, int month, int day)
{
    moveByDays(-dayNumberOf(year, month, day));
}

SimpleDate SimpleDate::operator+(int days) const
{
    return SimpleDate(*this) += days;
}

SimpleDate SimpleDate::operator-(int days) const
{
    return SimpleDate(*this) -= days;
}

SimpleDate& SimpleDate::operator+=(int days)
{
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days)
{
    subtractDays(days);
    return *this;
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const
{
    return SimpleDate(*this) += other;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const
{
    // The difference is itself a date: January 11th minus January 1st of the same year has day
    // number 10, January 10th of year 1.
    return SimpleDate(*this) -= other;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other)
{
    moveByDays(other.dayNumber());
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other)
{
    // Equal dates give day number 0, which is December 31st of year 0.
    moveByDays(-other.dayNumber());
    return *this;
}

std::string SimpleDate::format(const std::string& pattern) const
{
    const std::string dd = zeroPadded(day, 2);
    const std::string mm = zeroPadded(month, 2);
    const std::string yy = zeroPadded(year % 100, 2);

    // The inserted texts hold no '%', so later placeholders cannot match inside earlier
    // replacements.
    return replacePlaceholders(pattern, {
        {"%C", zeroPadded(year / 100, 2)},
        {"%d", dd},
        {"%D", dd + kDateSeparator + mm + kDateSeparator + yy},
        {"%e", util::toString(month)},
        {"%F", dd + kDateSeparator + mm + kDateSeparator + zeroPadded(year, 4)},
        {"%m", mm},
        {"%y", yy},
        {"%Y", zeroPadded(year, 4)},
    });
}

std::string SimpleDate::toString() const
{
    return format("%F");
}

void SimpleDate::parse(const std::string& text)
{
    std::string rest = text;
    const std::string dayText = takeFirstField(rest, kDateSeparator);
    const std::string monthText = takeFirstField(rest, kDateSeparator);

    // All three conversions come before the first assignment, so the date stays unchanged if one
    // of them raises.
    const int newDay = toInt(dayText);
    const int newMonth = toInt(monthText);
    const int newYear = toInt(rest);
    year = newYear;
    month = newMonth;
    day = newDay;
}

} // namespace tovi::util
