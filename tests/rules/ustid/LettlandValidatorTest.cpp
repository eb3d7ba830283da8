// Latvian VAT numbers: a weighted check digit with two accepted values, or a birth date and five digits.
#include "rules/ustid/LettlandValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(LettlandValidatorTest, AcceptsEitherCheckDigitOrABirthDate)
{
    pruefeFaelle(LettlandValidator(), {
        {"40003003225", true, "remainder 9: 14 - 9"},
        {"12345678909", true, "remainder 5: 14 - 5"},
        {"10000000043", true, "remainder 0: 3 - 0"},
        {"40003003226", false, "wrong check digit, and no date"},
        {"10000000016", false, "remainder 4 admits no check digit; 10.00. is no date"},
        {"01019912340", true, "no fitting check digit, but born 01.01.99"},
        {"29020012345", true, "born on the leap day 29.02.00"},
        {"31029912340", false, "no fitting check digit, and 31.02. is no date"},
        {"4000300322", false, "ten digits"},
        {"4000300322A", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
