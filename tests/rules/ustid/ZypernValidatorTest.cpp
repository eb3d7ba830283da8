// Cypriot VAT numbers: eight digits and a check letter from a table-weighted sum modulo 26.
#include "rules/ustid/ZypernValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(ZypernValidatorTest, ChecksTheLetterAndTheFirstDigits)
{
    pruefeFaelle(ZypernValidator(), {
        {"10259033P", true, "check letter fits"},
        {"00000000E", true, "check letter fits"},
        // Only 7, 8 and the start 12 are excluded; 2 and 6 are admitted.
        {"20000000I", true, "first digit 2"},
        {"60000001T", true, "first digit 6"},
        {"10259033Q", false, "wrong check letter"},
        {"10259033p", false, "lower-case check letter"},
        {"70000000U", false, "first digit 7"},
        {"80000000X", false, "first digit 8"},
        {"12000000F", false, "begins with 12"},
        {"1025903P", false, "eight characters"},
        {"1025903AP", false, "letter among the digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
