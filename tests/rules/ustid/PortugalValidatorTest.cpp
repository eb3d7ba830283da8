// Portuguese VAT numbers: nine digits with a weighted mod-11 check digit.
#include "rules/ustid/PortugalValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(PortugalValidatorTest, RemaindersZeroAndOneGiveZero)
{
    pruefeFaelle(PortugalValidator(), {
        {"500000000", true, "remainder 0 or 1 gives 0"},
        {"123456789", true, "check digit fits"},
        {"501010890", true, "check digit fits"},
        {"123456780", false, "wrong check digit"},
        {"12345678", false, "eight digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
