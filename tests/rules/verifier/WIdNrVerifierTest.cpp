// Business identification numbers: DE and nine digits with the German check digit, leading zero admitted.
#include "rules/verifier/WIdNrVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// The codes keep two failures apart: 1701 for the shape, 1702 for the check digit of a well-shaped
// number.
TEST(WIdNrVerifierTest, ShapeThenCheckDigit)
{
    // Eight zeros lead to check digit 3, so DE000000003 passes although its number is nearly all
    // zeros. 01234567 leads to 9, so the same digits ending in 8 give 1702.
    pruefeVerifierFaelle(WIdNrVerifier(), {
        {"DE136695976", 0, "valid"},
        {"DE012345679", 0, "leading zero admitted"},
        {"DE000000003", 0, "zeros and a fitting check digit"},
        {"DE012345678", 1702, "leading zero, wrong check digit"},
        {"DE136695978", 1702, "wrong check digit"},
        {"DE13669597", 1701, "eight digits"},
        {"DE1366959760", 1701, "ten digits"},
        {"de136695976", 1701, "lower case"},
        {"AT136695976", 1701, "other prefix"},
        {"136695976", 1701, "without prefix"},
        {"DE136695976-00001", 1701, "with a distinguishing number"},
        {"", 1701, "empty"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
