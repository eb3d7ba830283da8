// Austrian VAT numbers: 'U', seven digits and a Luhn-style check digit.
#include "rules/ustid/AustriaValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// The check digit fills the sum up to a multiple of ten; every second digit counts as the digit
// sum of its double, and the 'U' adds 4. For U12345675: 1+4+3+8+5+3+7 = 31, plus 4 is 35, so the
// check digit is 5.
TEST(AustriaValidatorTest, ChecksUAndTheCheckDigit)
{
    pruefeFaelle(AustriaValidator(), {
        {"U10056507", true, "check digit fits"},
        {"U12345675", true, "check digit fits"},
        {"U00000006", true, "all zeros: only the 4 of the 'U' counts"},
        {"U10056508", false, "wrong check digit"},
        {"U12345670", false, "wrong check digit"},
        {"u10056507", false, "lower-case u"},
        {"X10056507", false, "no 'U'"},
        {"10056507", false, "without 'U'"},
        {"U1005650", false, "seven digits"},
        {"U100565070", false, "nine digits"},
        {"U1005650A", false, "letter as check digit"},
        {"", false, "empty"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
