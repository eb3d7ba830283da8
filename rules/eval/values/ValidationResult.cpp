// OR and AND of three-valued results.
#include "rules/eval/values/ValidationResult.h"

#include <stdexcept>

namespace ravlinrules_52_0 {

namespace {

// Both operations switch on the second operand and end here when it is outside 0 to 2;
// [[noreturn]] spares their default branches a return value.
[[noreturn]] void ungueltigerTyp() { throw std::invalid_argument("Invalid validation result type."); }

} // namespace

ValidationResult validationOr(ValidationResult a, ValidationResult b)
{
    switch (b) {
    case VALIDATION_HOLDS:
        return VALIDATION_HOLDS;
    case VALIDATION_UNDETERMINED:
        return a == VALIDATION_HOLDS ? VALIDATION_HOLDS : VALIDATION_UNDETERMINED;
    case VALIDATION_FAILS:
        // FAILS is neutral in OR, so a passes through, even an unchecked 7.
        return a;
    default:
        ungueltigerTyp();
    }
}

ValidationResult validationAnd(ValidationResult a, ValidationResult b)
{
    switch (b) {
    case VALIDATION_HOLDS:
        return a;
    case VALIDATION_UNDETERMINED:
        // For operands 0 to 2, AND yields the larger number, OR the smaller.
        return a == VALIDATION_FAILS ? VALIDATION_FAILS : VALIDATION_UNDETERMINED;
    case VALIDATION_FAILS:
        return VALIDATION_FAILS;
    default:
        ungueltigerTyp();
    }
}

} // namespace ravlinrules_52_0
