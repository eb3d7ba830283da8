// Dutch VAT numbers: 'B' with a mod-11 check, else the whole number modulo 97.
#include "rules/ustid/NiederlandeValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// Exercises two alternative checks on twelve-character numbers: a weighted remainder modulo 11 for
// nine digits, B and a two-digit suffix, and a remainder of 1 modulo 97 for the whole text.
// Passing either one is enough.
TEST(NiederlandeValidatorTest, ModElevenWithB)
{
    // The digits 12345678 weighted 9 down to 2 give 156, which leaves 2 modulo 11, so the ninth
    // digit must be 2.
    pruefeFaelle(NiederlandeValidator(), {
        {"123456782B01", true, "check digit fits"},
        {"102030406B01", true, "check digit fits"},
        {"123456782B99", true, "suffix 99 passes by the mod-11 check"},
        {"123456782B00", false, "suffix 00"},
        {"123456782B+5", false, "suffix '+5' is no number"},
        {"123456782B 1", false, "suffix with a blank"},
        {"123456780B01", false, "wrong check digit, suffix 01 below the mod-97 range"},
    });
}

TEST(NiederlandeValidatorTest, ModNinetySevenOtherwise)
{
    // The country code counts too: with NL read as 2321 and B as 11, 123456780B94 becomes
    // 23211234567801194, which leaves 1. Suffixes 00 and 01 leave the same remainders as 97 and
    // 98, so they need a lower bound of their own.
    pruefeFaelle(NiederlandeValidator(), {
        // 'B' with a failing mod-11 check still passes by mod 97.
        {"123456780B94", true, "mod-11 fails, mod 97 gives 1"},
        {"123456782B76", true, "both checks pass"},
        {"ABCDEFGHIR03", true, "letters count as 10 to 35"},
        {"ABCDEFGHI+73", true, "'+' counts as 36"},
        {"ABCDEFGHI*70", true, "'*' counts as 37"},
        {"ABCDEFGHIS97", true, "suffix 97"},
        {"ABCDEFGHIR04", false, "mod 97 not 1"},
        {"ABCDEFGHIS00", false, "suffix 00, although mod 97 gives 1"},
        {"ABCDEFGHI601", false, "suffix 01 below 2, although mod 97 gives 1"},
        {"123456789F01", false, "suffix 01 below 2, although mod 97 gives 1"},
        {"123456780B95", false, "neither check"},
        {"1234+678*X83", true, "'+' and '*' inside"},
        {"1234-678*X83", false, "'-' is no allowed character"},
        {"abcdefghiR03", false, "lower-case letters"},
        {"123456782B1", false, "eleven characters"},
        {"123456782B011", false, "thirteen characters"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
