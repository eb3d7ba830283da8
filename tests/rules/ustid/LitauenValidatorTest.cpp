// Lithuanian VAT numbers: nine or twelve digits; either of two weighted remainders is a valid check digit.
#include "rules/ustid/LitauenValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(LitauenValidatorTest, NineDigitsAcceptEitherRemainder)
{
    pruefeFaelle(LitauenValidator(), {
        {"119702118", true, "first remainder 8"},
        // The second remainder counts even though the first is not 10.
        {"119702110", true, "second remainder 0"},
        {"123456715", true, "first remainder 5"},
        {"123456710", true, "second remainder 0"},
        {"119702119", false, "neither remainder"},
        {"119702128", false, "eighth digit not 1"},
        {"11970211", false, "eight digits"},
    });
}

TEST(LitauenValidatorTest, TwelveDigitsAcceptEitherRemainder)
{
    pruefeFaelle(LitauenValidator(), {
        {"100000000114", true, "first remainder 4"},
        {"100000000110", true, "second remainder 0"},
        {"123456789011", true, "first remainder 1"},
        {"123456789016", true, "second remainder 6"},
        {"100000000115", false, "neither remainder"},
        {"100000000124", false, "eleventh digit not 1"},
        {"1000000001140", false, "thirteen digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
