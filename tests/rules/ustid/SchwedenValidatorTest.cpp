// Swedish VAT numbers: twelve digits ending in 01 with a Luhn check digit at position 10.
#include "rules/ustid/SchwedenValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(SchwedenValidatorTest, LuhnOverNineDigitsAndSuffix01)
{
    pruefeFaelle(SchwedenValidator(), {
        {"556188840401", true, "check digit fits, suffix 01"},
        {"123456789701", true, "check digit fits"},
        {"556188840501", false, "wrong check digit"},
        {"556188840402", false, "suffix 02"},
        {"556188840400", false, "suffix 00"},
        {"5561888404", false, "ten digits"},
        {"55618884040A", false, "letter in the suffix"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
