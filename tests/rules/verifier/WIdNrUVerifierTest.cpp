// Business identification numbers with a distinguishing number 00001 to 99999.
#include "rules/verifier/WIdNrUVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// Each row gives a text, the expected code and a label for the failure. 0 means accepted, 1901 a
// wrong shape and 1902 a wrong check digit in a text whose shape is right.
TEST(WIdNrUVerifierTest, ShapeThenCheckDigit)
{
    // For 13669597 the check digit works out as 6, so DE136695978 fails with 1902. The row ending
    // in \xff has the same 17 bytes as a valid number, so a length test alone would not refuse it.
    pruefeVerifierFaelle(WIdNrUVerifier(), {
        {"DE136695976-00001", 0, "smallest distinguishing number"},
        {"DE136695976-99999", 0, "largest distinguishing number"},
        {"DE136695976-00010", 0, "distinguishing number 10"},
        {"DE136695976-10000", 0, "distinguishing number 10000"},
        {"DE012345679-12345", 0, "leading zero admitted"},
        {"DE136695976-00000", 1901, "distinguishing number 00000"},
        {"DE136695976-0001", 1901, "four digits"},
        {"DE136695976-100000", 1901, "six digits"},
        {"DE136695976-0001a", 1901, "letter"},
        {"DE136695976_00001", 1901, "'_' instead of '-'"},
        {"DE136695976-0000\xff", 1901, "invalid UTF-8"},
        {"DE136695976", 1901, "without distinguishing number"},
        {"DE13669597-00001", 1901, "eight digits"},
        {"DE136695978-00001", 1902, "wrong check digit"},
        {"DE012345678-00001", 1902, "leading zero, wrong check digit"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
