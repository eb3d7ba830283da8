/*
 * Combines a calendar date and a time of day, each held by its own base class, into one local
 * timestamp. Comparisons and differences go through millisecondCount, which puts both parts on a
 * single 64-bit scale. Moves run through the time first, because its carry or borrow in days has
 * to enter the date's move. Results that do not fit are reported with Boost's numeric overflow
 * exceptions.
 */
#include "util/ToviDate.h"

#include "util/SystemClock.h"
#include "util/TextCut.h"
#include "util/TextReplace.h"

#include <boost/numeric/conversion/cast.hpp>

#include <cstdio>
#include <limits>

namespace tovi::util {

namespace {

// Throws the same types as boost::numeric_cast, so callers handle a single family of exceptions.
[[noreturn]] void throwOverflow(bool positive)
{
    if (positive) {
        throw boost::numeric::positive_overflow();
    }
    throw boost::numeric::negative_overflow();
}

} // namespace

ToviDate::ToviDate() : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0)
{
    const LocalClockReading reading = readLocalClock();
    // std::tm counts years from 1900 and months from 0: 125 and 2 become 2025 and 3.
    setYear(reading.local.tm_year + 1900);
    setMonth(reading.local.tm_mon + 1);
    setDay(reading.local.tm_mday);
    setHours(reading.local.tm_hour);
    setMinutes(reading.local.tm_min);
    setSeconds(reading.local.tm_sec);
    setMilliseconds(reading.milliseconds);
}

ToviDate::ToviDate(const std::string& text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0)
{
    std::string datePart;
    std::string timePart;
    splitAtFirst(" ", text, datePart, timePart);
    SimpleDate::parse(datePart);
    SimpleTime::parse(timePart.empty() ? "00:00:00" : timePart);
}

std::int64_t ToviDate::millisecondCount() const
{
    const std::int64_t days = dayNumber();
    std::int64_t dateMilliseconds;
    std::int64_t total;
    // 64 bits hold about 107 billion days of milliseconds. Beyond that the sign of days tells
    // which end was passed.
    if (__builtin_mul_overflow(days, SimpleTime::kMillisecondsPerDay, &dateMilliseconds) ||
        __builtin_add_overflow(dateMilliseconds, count(), &total)) {
        throwOverflow(days > 0);
    }
    return total;
}

// The time of day is moved on a copy and taken over only once the date has moved, so that a date beyond the
// calendar's range leaves the whole value as it was.
void ToviDate::add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds)
{
    // Copies just the SimpleTime part of this object.
    SimpleTime time = *this;
    const int carried = time.add(hours, minutes, seconds, milliseconds);
    // dayNumberOf counts years and months from 1, so an offset of 0 years, 0 months, 1 day goes in
    // as 1, 1, 1 and yields 1. Widening to 64 bits first keeps the + 1 from overflowing at the
    // largest int.
    moveByDays(dayNumberOf(years + std::int64_t(1), months + std::int64_t(1), days) + carried);
    SimpleTime::operator=(time);
}

void ToviDate::subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds)
{
    SimpleTime time = *this;
    const int borrowed = time.subtract(hours, minutes, seconds, milliseconds);
    // A borrow arrives as a negative day count and is added as it is: one day back with a borrow
    // gives -1 - 1 = -2.
    moveByDays(borrowed - dayNumberOf(years + std::int64_t(1), months + std::int64_t(1), days));
    SimpleTime::operator=(time);
}

ToviDate ToviDate::operator+(int days) const
{
    return ToviDate(*this) += days;
}

ToviDate ToviDate::operator-(int days) const
{
    return ToviDate(*this) -= days;
}

ToviDate& ToviDate::operator+=(int days)
{
    addDays(days);
    return *this;
}

ToviDate& ToviDate::operator-=(int days)
{
    subtractDays(days);
    return *this;
}

DateDifference ToviDate::operator-(const ToviDate& other) const
{
    const std::int64_t left = millisecondCount();
    const std::int64_t right = other.millisecondCount();
    std::int64_t difference;
    if (__builtin_sub_overflow(left, right, &difference)) {
        throwOverflow(left > right);
    }

    DateDifference result;
    result.positive = difference >= 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, which has no
    // positive signed counterpart.
    const std::uint64_t magnitude =
        difference >= 0 ? std::uint64_t(difference) : std::uint64_t(0) - std::uint64_t(difference);
    result.days = boost::numeric_cast<int>(magnitude / SimpleTime::kMillisecondsPerDay);
    // Less than 86400000, so it fits an int. A difference of 93784005 ms gives 1 day and rest
    // 7384005, which is 2 h, 3 min, 4 s and 5 ms.
    const auto rest = static_cast<int>(magnitude % SimpleTime::kMillisecondsPerDay);
    result.hours = rest / 3600000;
    result.minutes = rest / 60000 % 60;
    result.seconds = rest / 1000 % 60;
    result.milliseconds = rest % 1000;
    return result;
}

std::string ToviDate::format(const std::string& pattern) const
{
    // The later passes also scan the text put in for "%c"; it must therefore hold no placeholder
    // of its own.
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

std::string ToviDate::toString() const
{
    return SimpleTime::toString() + " " + SimpleDate::toString();
}

bool parseToviDate(const std::string& text, ToviDate& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // EOF means that the input ended before the first number. "abc" gives 0 instead, so date is
    // then overwritten with zeros and the result is true.
    if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hours, &minutes, &seconds) == EOF) {
        return false;
    }
    date.setYear(year);
    date.setMonth(month);
    date.setDay(day);
    date.setHours(hours);
    date.setMinutes(minutes);
    date.setSeconds(seconds);
    date.setMilliseconds(0);
    return true;
}

} // namespace tovi::util
