// Adding time units to date values, differences between dates and parts of a date, with the marks carried through.
//
//   addToDate(31.01.2023, 1, DateUnit::MONAT) == 28.02.2023     addToDate(28.02.2023, 1, DateUnit::JAHR) == 29.02.2024
//   dateDifference(31.01.2023, 01.03.2023, DateUnit::MONAT) == 1
//
// A unit code outside the table counts as seconds. A result outside the calendar (before 1400 or after 9999) has
// no value; nothing here throws.
#pragma once

#include "rules/eval/values/OXADate.h"
#include "rules/eval/values/OXARationalNumber.h"

namespace ravlinrules_52_0 {

namespace DateUnit {
inline constexpr int JAHR = 1;
inline constexpr int MONAT = 2;
inline constexpr int TAG = 5;
inline constexpr int STUNDE = 11;
inline constexpr int MINUTE = 12;
inline constexpr int SEKUNDE = 13;
} // namespace DateUnit

// The date moved by count units, the count truncated towards zero. Years keep the day of month or go to the
// month's last day (and a month's last day stays the last day); months keep the day of month where it exists.
// Missing date or count: the missing date; an empty date or a count that may be larger or smaller marks the result
// empty; no value or an invalid count: not-a-date-time.
OXADate addToDate(const OXADate& date, const OXARationalNumber& count, int unit);

// to - from in whole units, truncated towards zero; 0 when either date has no value. Missing: the missing number;
// an empty date sets both direction marks.
OXARationalNumber dateDifference(const OXADate& from, const OXADate& to, int unit);

// The year, month (1-12), day of month, hour, minute or second of the date; 0 without value.
OXARationalNumber datePart(const OXADate& date, int unit);

} // namespace ravlinrules_52_0
