// A date of the proleptic Gregorian calendar, without time zone, and the calendar's day counts.
//
//   SimpleDate(2020, 2, 28) + 2 == SimpleDate(2020, 3, 1)
//   SimpleDate(2025, 3, 4).format("%e/%D/%C") == "3/04.03.25/20"
//   SimpleDate(2000, 1, 1).dayNumber() == 730120                     // 0001-01-01 is day 1
//
// Nothing is validated; day numbers follow the formula for any field values.
#pragma once

#include <cstdint>
#include <string>

namespace tovi::util {

// At least 1, divisible by 4, and not divisible by 100 unless by 400; years below 1 are never leap years.
bool isLeapYear(int year);
// The days of the months 1 to month - 1 of the year: 0 below month 2, the whole year for 13 and above.
int daysBeforeMonth(int month, int year);

class SimpleDate {
public:
    // Today.
    SimpleDate();
    SimpleDate(int year, int month, int day);
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    // The date whose dayNumber is `dayNumber`; years beyond the int range raise
    // boost::numeric::positive_overflow or negative_overflow.
    static SimpleDate fromDayNumber(std::int64_t dayNumber);

    int getYear() const { return year; }
    int getMonth() const { return month; }
    int getDay() const { return day; }
    void setYear(int value) { year = value; }
    void setMonth(int value) { month = value; }
    void setDay(int value) { day = value; }

    // Sets the fields from the local clock.
    void today();

    // day + daysBeforeMonth + 365 * (year - 1) + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400.
    std::int64_t dayNumber() const;
    // daysBeforeMonth + day; a day so large that the sum leaves the int range saturates.
    int dayOfYear() const;

    void addDays(int days);
    void subtractDays(int days);
    // Adds (subtracts) the day number of the date (year, month, day): (1, 1, d) moves by d days,
    // (1, 2, 0) by 31 days, (2, 1, 0) by 365 days.
    void add(int year, int month, int day);
    void subtract(int year, int month, int day);

    SimpleDate operator+(int days) const;
    SimpleDate operator-(int days) const;
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    // Add (subtract) the other date's day number.
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);

    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }
    bool operator!=(const SimpleDate& other) const { return dayNumber() != other.dayNumber(); }
    bool operator<(const SimpleDate& other) const { return dayNumber() < other.dayNumber(); }
    bool operator<=(const SimpleDate& other) const { return dayNumber() <= other.dayNumber(); }
    bool operator>(const SimpleDate& other) const { return dayNumber() > other.dayNumber(); }
    bool operator>=(const SimpleDate& other) const { return dayNumber() >= other.dayNumber(); }

    // Replaces %C %d %D %e %F %m %y %Y in this order (each later one also in the text produced so far); any
    // other '%' sequence stays:
    //   %C year / 100, %d day, %m month, %y year mod 100 (2 digits each), %e month without leading zero,
    //   %D "%d.%m.%y", %F "%d.%m.%Y", %Y year (at least 4 digits).
    std::string format(const std::string& pattern) const;
    // The "%F" form: "04.03.2025".
    std::string toString() const;
    // Reads "day.month.year"; no century is added ("1.2.25" is the year 25). A part that is no integer
    // raises boost::bad_lexical_cast and leaves the date unchanged.
    void parse(const std::string& text);

protected:
    // The day number of (year, month, day) by the formula, for fields beyond the int range.
    static std::int64_t dayNumberOf(std::int64_t year, std::int64_t month, std::int64_t day);
    // Moves the date by `days`, which may exceed the int range.
    void moveByDays(std::int64_t days);

private:
    int year = 0;
    int month = 0;
    int day = 0;
};

} // namespace tovi::util
