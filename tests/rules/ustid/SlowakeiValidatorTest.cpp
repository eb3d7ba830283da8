// Slovak VAT numbers: ten digits, a fixed third digit and divisibility by 11.
#include "rules/ustid/SlowakeiValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(SlowakeiValidatorTest, ThirdDigitAndDivisibility)
{
    pruefeFaelle(SlowakeiValidator(), {
        {"2020000004", true, "third digit 2, divisible by 11"},
        {"2020000015", true, "divisible by 11"},
        {"2020000005", false, "not divisible"},
        {"2010000003", false, "third digit 1, although divisible"},
        {"0820000005", false, "below 1,000,000,000, although divisible"},
        {"202000000", false, "nine digits"},
        {"20200000A4", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
