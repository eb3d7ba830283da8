// Three-valued results of rule conditions and their OR and AND. Only the second operand is range-checked: the
// first is passed on or compared as it comes, so the two operations are not symmetric.
//
//   validationOr(1, 2) == 1     validationAnd(2, 1) == 2     validationOr(0, 3) throws
#pragma once

namespace ravlinrules_52_0 {

using ValidationResult = int;

inline constexpr ValidationResult VALIDATION_HOLDS = 0;
inline constexpr ValidationResult VALIDATION_UNDETERMINED = 1;
inline constexpr ValidationResult VALIDATION_FAILS = 2;

// b 0: 0; b 1: 0 when a is 0, else 1; b 2: a. Any other b throws std::invalid_argument
// "Invalid validation result type.".
ValidationResult validationOr(ValidationResult a, ValidationResult b);
// b 0: a; b 1: 2 when a is 2, else 1; b 2: 2. Any other b throws as validationOr.
ValidationResult validationAnd(ValidationResult a, ValidationResult b);

} // namespace ravlinrules_52_0
