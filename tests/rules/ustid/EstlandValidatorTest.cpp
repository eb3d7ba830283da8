// Estonian VAT numbers: nine digits beginning with 10 and a weighted check digit.
#include "rules/ustid/EstlandValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(EstlandValidatorTest, BeginsWithTenAndChecksTheLastDigit)
{
    pruefeFaelle(EstlandValidator(), {
        {"100345636", true, "check digit fits"},
        {"100000010", true, "check digit 0"},
        {"100345637", false, "wrong check digit"},
        {"110345636", false, "begins with 11"},
        {"000345636", false, "begins with 00"},
        {"10034563", false, "eight digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
