// Spanish VAT numbers: the kind of the first and the last character decides the check.
#include "rules/ustid/SpanienValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// Covers three checks on nine-character numbers: a company check letter, a mod-23 letter and a
// company check digit. The first and last characters select the check, so several rejected cases
// carry an ending that would fit under another first character.
TEST(SpanienValidatorTest, LetterCheckForCompanies)
{
    // For 1234567 the digits at odd places are doubled and their digit sums added to the rest: 2 +
    // 2 + 6 + 4 + 1 + 6 + 5 = 26. It takes 4 to reach 30, and the fourth letter is D.
    pruefeFaelle(SpanienValidator(), {
        {"A1234567D", true, "A with check letter"},
        {"P0000000J", true, "sum 0 gives J"},
        {"N1111111I", true, "N with check letter"},
        {"A1234567E", false, "wrong check letter"},
        {"J1234567D", false, "J takes no check letter"},
    });
}

TEST(SpanienValidatorTest, Mod23LetterForPersons)
{
    // 1234567 leaves 19 modulo 23, which gives L. With Y the number becomes 11234567, which leaves
    // 10 and gives X.
    pruefeFaelle(SpanienValidator(), {
        {"12345678Z", true, "eight digits"},
        {"X1234567L", true, "X: the seven digits alone"},
        {"Y1234567X", true, "Y: 1 before the digits"},
        {"Z1234567R", true, "Z: 2 before the digits"},
        // K, L and M take the mod-23 letter of their digits, not a company check letter.
        {"K1234567L", true, "K: the seven digits alone"},
        {"M0000001R", true, "M: the seven digits alone"},
        {"12345678A", false, "wrong letter"},
        {"Y1234567L", false, "Y read as X"},
        {"K1234567D", false, "K with a company check letter"},
    });
}

TEST(SpanienValidatorTest, DigitCheckForSomeCompanies)
{
    // B12345674 rests on the same sum 26 as A1234567D, but writes the missing 4 as a digit.
    pruefeFaelle(SpanienValidator(), {
        {"B12345674", true, "B with check digit"},
        {"J76543214", true, "J with check digit"},
        {"U00000000", true, "sum 0 gives 0"},
        {"B12345675", false, "wrong check digit"},
        {"N12345674", false, "N takes no check digit"},
        {"X12345674", false, "X takes no check digit"},
        {"112345674", false, "digit first and digit last"},
        {"I1234567D", false, "I is no first character"},
        {"A123456D7", false, "letter among the digits"},
        {"A1234567", false, "eight characters"},
        {"a1234567D", false, "lower-case first letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
