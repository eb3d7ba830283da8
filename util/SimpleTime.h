// A time of day with milliseconds, without time zone: hours, minutes, seconds and milliseconds as given.
//
//   SimpleTime t(23, 59, 59, 999);
//   t.add(0, 0, 0, 1) == 1 and t.toString() == "00:00:00"       // one day carried
//   SimpleTime(14, 5, 9, 7).format("%r %X") == "02:05:09 pm 007"
//
// Nothing is validated. Where a time is counted (millisecondsOfDay), an hour outside 0 to 23, a minute or a
// second outside 0 to 59 counts as 0; the milliseconds count as they are.
#pragma once

#include <cstdint>
#include <string>

namespace tovi::util {

class SimpleTime {
public:
    static constexpr int kMillisecondsPerDay = 86400000;

    // The current local time of day.
    SimpleTime();
    SimpleTime(int hours, int minutes, int seconds, int milliseconds);
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    int getHours() const { return hours; }
    int getMinutes() const { return minutes; }
    int getSeconds() const { return seconds; }
    int getMilliseconds() const { return milliseconds; }
    void setHours(int value) { hours = value; }
    void setMinutes(int value) { minutes = value; }
    void setSeconds(int value) { seconds = value; }
    void setMilliseconds(int value) { milliseconds = value; }

    // Sets the fields from one reading of the local clock.
    void now();

    // Milliseconds since midnight; a count beyond the int range (huge milliseconds) saturates.
    int millisecondsOfDay() const;
    int secondsOfDay() const;
    // A value in 0 to 86399999 is split into the fields; any other value sets 00:00:00.000.
    void setMillisecondsOfDay(int value);
    // setMillisecondsOfDay(value * 1000) with milliseconds 0.
    void setSecondsOfDay(int value);

    // Moves the time forward and returns the whole days carried. Out-of-range hours, minutes and seconds
    // add nothing; a negative total sets 00:00:00.000 and carries its days truncated towards zero
    // (00:00 plus -1 ms carries 0, plus -100000000 ms carries -1).
    int add(int hours, int minutes, int seconds, int milliseconds);
    // Moves the time back and returns the days borrowed as a negative count (rounded towards minus
    // infinity): 01:00 minus two hours gives 23:00 and -1. Negative amounts move forward and may carry
    // days: 23:00 minus -3600000 milliseconds gives 00:00 and 1.
    int subtract(int hours, int minutes, int seconds, int milliseconds);

    // Add or subtract the other time's fields, ignoring the carry.
    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    bool operator==(const SimpleTime& other) const { return count() == other.count(); }
    bool operator!=(const SimpleTime& other) const { return count() != other.count(); }
    bool operator<(const SimpleTime& other) const { return count() < other.count(); }
    bool operator<=(const SimpleTime& other) const { return count() <= other.count(); }
    bool operator>(const SimpleTime& other) const { return count() > other.count(); }
    bool operator>=(const SimpleTime& other) const { return count() >= other.count(); }

    // Replaces %H %I %M %p %r %R %S %T %X in this order (each later one also in the text produced so far);
    // any other '%' sequence stays:
    //   %H hours, %I hours of a 12-hour clock, %M minutes, %S seconds (2 digits each), %p "am" or "pm",
    //   %r "%I:%M:%S %p", %R "%H:%M", %T "%H:%M:%S", %X milliseconds (3 digits).
    std::string format(const std::string& pattern) const;
    // The "%T" form.
    std::string toString() const;
    // Reads "...hh:mm:ss": seconds after the last ':', minutes after the one before, hours from the last two
    // characters before that; milliseconds become 0. A part that is no integer raises boost::bad_lexical_cast
    // and leaves the time unchanged:  "2025-01-02 07:08:09" gives 07:08:09.000, "12:30" raises.
    void parse(const std::string& text);

protected:
    // millisecondsOfDay without saturation.
    std::int64_t count() const;

private:
    int milliseconds = 0;
    int seconds = 0;
    int minutes = 0;
    int hours = 0;
};

} // namespace tovi::util
