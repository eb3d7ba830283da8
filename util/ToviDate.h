// A local date with its time of day, the difference of two such values, and the compact transmission form.
//
//   ToviDate date("04.03.2025 14:05:09");
//   date.format("%d.%m.%Y %H:%M:%S,%X") == "04.03.2025 14:05:09,000"
//   parseToviDate("20250304140509", date)   // 2025-03-04 14:05:09.000
#pragma once

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

#include <cstdint>
#include <string>

namespace tovi::util {

// The absolute difference of two ToviDate values, and whether the left one is not earlier.
struct DateDifference {
    bool positive = true;
    int days = 0;
    int hours = 0;
    int seconds = 0;
    int minutes = 0;
    int milliseconds = 0;
};

class ToviDate : public SimpleDate, public SimpleTime {
public:
    // Now: date and time of day from one reading of the local clock.
    ToviDate();
    ToviDate(const ToviDate&) = default;
    ToviDate& operator=(const ToviDate&) = default;
    // "day.month.year hh:mm:ss": the date before the first blank, the time after it; without a time,
    // 00:00:00. Raises boost::bad_lexical_cast for a part that is no integer.
    explicit ToviDate(const std::string& text);

    // dayNumber * 86400000 + millisecondsOfDay. Raises boost::numeric::positive_overflow or
    // negative_overflow for years so far out that the count leaves 64 bits.
    std::int64_t millisecondCount() const;

    // Moves the time of day, then the date by the days carried plus the date offset. Years and months
    // count from 0 and weigh what SimpleDate::add gives them (one month 31 days, two months 59, a year
    // 365 days), so add(0, 0, 1, 0, 0, 0, 0) moves one day and 23:59:59.999 plus one millisecond is
    // 00:00:00.000 of the next day. A date beyond the int years raises boost::numeric::positive_overflow or
    // negative_overflow and leaves date and time unchanged.
    void add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);
    // The same backwards; a borrow of the time moves the date one day further back.
    void subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);

    ToviDate operator+(int days) const;
    ToviDate operator-(int days) const;
    ToviDate& operator+=(int days);
    ToviDate& operator-=(int days);
    // Raises boost::numeric::positive_overflow when the days do not fit an int.
    DateDifference operator-(const ToviDate& other) const;

    bool operator==(const ToviDate& other) const { return millisecondCount() == other.millisecondCount(); }
    bool operator!=(const ToviDate& other) const { return millisecondCount() != other.millisecondCount(); }
    bool operator<(const ToviDate& other) const { return millisecondCount() < other.millisecondCount(); }
    bool operator<=(const ToviDate& other) const { return millisecondCount() <= other.millisecondCount(); }
    bool operator>(const ToviDate& other) const { return millisecondCount() > other.millisecondCount(); }
    bool operator>=(const ToviDate& other) const { return millisecondCount() >= other.millisecondCount(); }

    // Replaces every "%c" by toString(), then the placeholders of SimpleTime::format, then those of
    // SimpleDate::format.
    std::string format(const std::string& pattern) const;
    // The "%T" form, a blank and the "%F" form: "14:05:09 04.03.2025".
    std::string toString() const;
};

// Reads the compact form "%4d%2d%2d%2d%2d%2d" (year, month, day, hour, minute, second) into `date` with
// milliseconds 0; fields not read are 0 and nothing is validated. False only for a text that is empty or
// white space, which leaves `date` unchanged.
bool parseToviDate(const std::string& text, ToviDate& date);

} // namespace tovi::util
