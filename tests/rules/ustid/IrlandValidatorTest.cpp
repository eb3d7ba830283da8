// Irish VAT numbers: old and new eight-character forms and the nine-character form.
#include "rules/ustid/IrlandValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// Checks the eight-character forms and then the nine-character form against a check letter, which
// stands for a weighted sum modulo 23, with W for 0 and A for 1. In the old form the second
// character is a letter, and the digits are rearranged before they are weighted.
TEST(IrlandValidatorTest, EightCharacters)
{
    pruefeFaelle(IrlandValidator(), {
        {"1234567T", true, "seven digits and check letter"},
        {"6433435F", true, "seven digits and check letter"},
        {"8Z49413P", true, "old form: letter second, digits read as 0, 4 9 4 1 3, 8"},
        {"1A23456W", true, "old form with check letter W (remainder 0)"},
        {"1234567A", false, "wrong check letter"},
        {"8Z49413Q", false, "old form, wrong check letter"},
        {"1+23456W", false, "'+' second"},
        {"1*23456W", false, "'*' second"},
        {"1a23456W", false, "lower-case letter second"},
        {"1234567X", false, "X is no check letter"},
        {"1234567t", false, "lower-case check letter"},
        {"A234567T", false, "letter first"},
    });
}

TEST(IrlandValidatorTest, NineCharacters)
{
    // The extra letter enters the sum with weight 9. The digits 1234567 weighted 8 down to 2 give
    // 112, which leaves 20, so T. An extra A adds 9, and 121 leaves 6, so F: that is why 1234567FA
    // passes and 1234567TA fails.
    pruefeFaelle(IrlandValidator(), {
        {"1234567FA", true, "extra letter A"},
        {"6433435RI", true, "extra letter I"},
        {"1234567TA", false, "check letter without the extra letter's part"},
        {"1234567FB", false, "wrong extra letter"},
        {"1234567FJ", false, "J is no extra letter"},
        {"1234567F1", false, "digit as extra letter"},
        {"1Z34567FA", false, "letter among the digits"},
        {"1234567", false, "seven characters"},
        {"1234567FAA", false, "ten characters"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
