// German VAT numbers, with and without an admitted leading zero.
#include "rules/ustid/DeutschlandValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// Runs the validator in both modes through case tables of number, expected verdict and reason. The
// constructor flag decides whether a leading zero is admitted: 012345679 and 000000003 are
// rejected with false and accepted with true, so the flag alone changes the verdict.
TEST(DeutschlandValidatorTest, ChecksTheIso7064CheckDigit)
{
    const DeutschlandValidator validator(false);
    EXPECT_EQ("DE", validator.countryCode());
    // The blank and sign cases are nine characters long, so a length check alone would let them
    // pass. Both leading-zero numbers carry a fitting check digit, so only the zero rule can
    // reject them.
    pruefeFaelle(validator, {
        {"136695976", true, "check digit fits"},
        {"811156857", true, "check digit fits"},
        {"999999995", true, "check digit fits"},
        {"136695978", false, "wrong check digit"},
        {"811156850", false, "wrong check digit"},
        {"13669597", false, "eight digits"},
        {"1366959760", false, "ten digits"},
        {"", false, "empty"},
        {"13669597X", false, "letter as check digit"},
        {"1366 9597", false, "blank"},
        {"+13669597", false, "sign"},
        {"012345679", false, "leading zero not admitted, although the check digit fits"},
        {"000000003", false, "leading zero not admitted"},
    });
}

TEST(DeutschlandValidatorTest, AdmitsALeadingZeroOnlyWhenAsked)
{
    const DeutschlandValidator validator(true);
    EXPECT_EQ("DE", validator.countryCode());
    pruefeFaelle(validator, {
        {"012345679", true, "leading zero, check digit fits"},
        {"000000003", true, "all zeros but the check digit"},
        {"136695976", true, "no leading zero"},
        {"012345678", false, "leading zero, wrong check digit"},
        {"01234567", false, "eight digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
