// Luxembourg VAT numbers: eight digits, the last two the first six modulo 89.
#include "rules/ustid/LuxemburgValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(LuxemburgValidatorTest, LastTwoAreTheFirstSixModulo89)
{
    pruefeFaelle(LuxemburgValidator(), {
        {"15027442", true, "150274 mod 89 = 42"},
        {"12345613", true, "123456 mod 89 = 13"},
        {"15027443", false, "wrong pair"},
        {"1502744", false, "seven digits"},
        {"1502744A", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
