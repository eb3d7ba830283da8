// Greek VAT numbers (code EL): nine digits, the last the weighted sum modulo 11 and 10.
#include "rules/ustid/GriechenlandValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(GriechenlandValidatorTest, ChecksThePowerOfTwoWeights)
{
    const GriechenlandValidator validator;
    EXPECT_EQ("EL", validator.countryCode());
    pruefeFaelle(validator, {
        {"094144093", true, "check digit fits"},
        {"123456783", true, "check digit fits"},
        {"100000090", true, "remainder 10 gives 0"},
        {"094144094", false, "wrong check digit"},
        {"94144093", false, "eight digits (no padding)"},
        {"09414409A", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
