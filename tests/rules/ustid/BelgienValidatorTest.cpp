// Belgian VAT numbers: ten digits beginning with 0 or 1 and a mod-97 check.
#include "rules/ustid/BelgienValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(BelgienValidatorTest, ChecksTheFirstDigitAndTheMod97Pair)
{
    pruefeFaelle(BelgienValidator(), {
        {"0403344707", true, "first digit 0"},
        {"1234567894", true, "first digit 1"},
        {"0403344708", false, "wrong check pair"},
        {"2000000042", false, "first digit 2, although the pair fits"},
        {"9999999999", false, "first digit 9"},
        {"403344707", false, "nine digits (no padding)"},
        {"04033447070", false, "eleven digits"},
        {"04033447O7", false, "letter O"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
