// Hungarian VAT numbers: eight digits with a weighted check digit.
#include "rules/ustid/UngarnValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(UngarnValidatorTest, ChecksTheWeightedDigit)
{
    pruefeFaelle(UngarnValidator(), {
        {"12345676", true, "check digit fits"},
        {"21663554", true, "check digit fits"},
        {"12345677", false, "wrong check digit"},
        {"1234567", false, "seven digits"},
        {"123456760", false, "nine digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
