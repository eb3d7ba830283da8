// Polish VAT numbers: ten digits, the last the weighted sum modulo 11.
#include "rules/ustid/PolenValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(PolenValidatorTest, RemainderTenIsNeverValid)
{
    pruefeFaelle(PolenValidator(), {
        {"5252199989", true, "check digit fits"},
        {"5252199980", false, "wrong check digit"},
        {"1234567890", false, "remainder 10: no check digit fits"},
        {"1234567891", false, "remainder 10: no check digit fits"},
        {"525219998", false, "nine digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
