// Comparisons of numbers, dates and texts by operator code, and their three-valued forms for value types: 0 holds,
// 1 cannot be decided because an empty input may change the outcome, 2 does not hold.
//
//   compareNumbers(GLEICH, (0, mayBeLarger), 0) == 1      compareNumbers(GROESSER, (0, mayBeLarger), 0) == 2
//   compareStrings(GROESSER, "", "x") == false, whereas compareStrings(GROESSER, "a", "b") throws
//
// Operator codes that generated code must never use throw std::runtime_error, texts beginning
// "Fehlerhafte Codeerzeugung: ".
#pragma once

#include <string>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/eval/values/ComparisonOperator.h"
#include "rules/eval/values/OXADate.h"
#include "rules/eval/values/OXARationalNumber.h"
#include "rules/eval/values/OXAString.h"
#include "rules/eval/values/ValidationResult.h"

namespace ravlinrules_52_0 {

// 2 for a missing operand or an invalid value, whatever the code; a comparison that holds is 1 when the marks
// say the operands could move across it. Tolerance codes are strict (the difference must exceed the tolerance);
// a difference that overflows does not.
ValidationResult compareNumbers(unsigned op, const OXARationalNumber& a, const OXARationalNumber& b);

// Codes 0 to 5; false when either time is a special value.
bool compareDates(unsigned op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

// Codes 1 and 3, byte-wise; false when either text is empty, whatever the code.
bool compareStrings(unsigned op, const std::string& a, const std::string& b);

// An unknown code throws first, even for missing operands; then 2 when the comparison
// fails or an operand is missing, 1 when one is empty, else 0.
ValidationResult compareDateValues(unsigned op, const OXADate& a, const OXADate& b);

// 2 when a value operand is empty or missing (before the comparison runs); else 0 when the comparison holds and
// 2 when not. Never 1.
ValidationResult compareStringValues(unsigned op, const std::string& a, const std::string& b);
ValidationResult compareStringValues(unsigned op, const std::string& a, const OXAString& b);
ValidationResult compareStringValues(unsigned op, const OXAString& a, const OXAString& b);
ValidationResult compareStringValues(unsigned op, const OXAString& a, const std::string& b);

} // namespace ravlinrules_52_0
