// Bulgarian VAT numbers: nine digits, or ten digits as a person, a foreigner or another taxpayer.
#include "rules/ustid/BulgarienValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// The first eight digits are weighted 1 to 8 and the sum taken modulo 11; on 10 the weights 3 to
// 10 are used instead. For 100000086: 1 + 64 = 65 leaves 10, then 3 + 80 = 83 leaves 6, the last
// digit.
TEST(BulgarienValidatorTest, NineDigitsUseTheSecondWeightsOnlyForRemainderTen)
{
    pruefeFaelle(BulgarienValidator(), {
        {"175749908", true, "first remainder 8"},
        {"123456786", true, "first remainder 6"},
        {"100000086", true, "first remainder 10, second weights give 6"},
        {"175749909", false, "wrong check digit"},
        {"100000080", false, "remainder 10 is no check digit"},
        {"17574990", false, "eight digits"},
        {"17574990X", false, "letter"},
    });
}

// One fitting check is enough, so a rejected number must fail all three. 7502301004 has the person
// sum 81, which leaves 4 modulo 11 and fits, but its date does not exist; the foreigner sum 308
// ends in 8, not 4.
TEST(BulgarienValidatorTest, TenDigitsPassAnyOfThreeChecks)
{
    pruefeFaelle(BulgarienValidator(), {
        {"7551010103", true, "person born 1975-11-01 (month 51 is 11 of the 2000s series)"},
        {"7541010106", true, "person, month 41 is January"},
        {"0042290016", true, "person born on the leap day 2000-02-29"},
        {"1234567893", true, "foreigner"},
        {"1234567809", true, "other taxpayer"},
        {"9999999999", true, "foreigner: weighted sum modulo 10"},
        {"7502301004", false, "person check digit, but 30 February; neither of the other checks fits"},
        {"1234567890", false, "no check fits"},
        {"123456789A", false, "letter"},
        {"12345678901", false, "eleven digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
