// Danish VAT numbers: eight digits without leading zero, weighted sum divisible by 11.
#include "rules/ustid/DaenemarkValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(DaenemarkValidatorTest, WeightedSumDivisibleByEleven)
{
    pruefeFaelle(DaenemarkValidator(), {
        {"13127131", true, "sum divisible by 11"},
        {"88765435", true, "sum divisible by 11"},
        {"13127132", false, "sum not divisible"},
        {"01234560", false, "leading zero, although the sum fits"},
        {"1312713", false, "seven digits"},
        {"131271310", false, "nine digits"},
        {"1312713A", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
