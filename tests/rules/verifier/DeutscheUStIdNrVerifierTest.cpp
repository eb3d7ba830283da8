// German VAT numbers without prefix: byte length, shape and check digit.
#include "rules/verifier/DeutscheUStIdNrVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// Fixes the order of three checks, each with its own id: 1101 for a length other than nine bytes,
// 1102 for the shape, 1103 for the check digit. Seven digits and a two-byte letter make nine
// bytes, so that value passes the length check and fails on the shape.
TEST(DeutscheUStIdNrVerifierTest, LengthShapeAndCheckDigitInThisOrder)
{
    pruefeVerifierFaelle(DeutscheUStIdNrVerifier(), {
        {"136695976", 0, "valid"},
        {"811156857", 0, "valid"},
        {"13669597", 1101, "eight digits"},
        {"1366959760", 1101, "ten digits"},
        {"", 1101, "empty"},
        {"13669597\xc3\xa4", 1101, "nine characters, ten bytes"},
        {"1366959\xc3\xa4", 1102, "eight characters, nine bytes"},
        {"012345679", 1102, "leading zero, although the check digit fits"},
        {"012345678", 1102, "leading zero"},
        {"13669597X", 1102, "letter"},
        {"1366959 6", 1102, "blank"},
        {"13669597\xff", 1102, "invalid UTF-8"},
        {"DE1366959", 1102, "with prefix"},
        {"136695978", 1103, "wrong check digit"},
        {"811156850", 1103, "wrong check digit"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
