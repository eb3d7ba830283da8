// Romanian VAT numbers: five to ten digits, padded with zeros to ten for the weighted check.
#include "rules/ustid/RumaenienValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(RumaenienValidatorTest, PadsToTenDigits)
{
    pruefeFaelle(RumaenienValidator(), {
        {"12340", true, "five digits"},
        {"123456789", true, "nine digits"},
        {"1234567897", true, "ten digits"},
        {"185472903", true, "nine digits"},
        {"16306155", true, "eight digits"},
        {"12341", false, "wrong check digit"},
        {"1234567890", false, "wrong check digit"},
        {"19", false, "two digits, although the padded check fits"},
        {"124", false, "three digits, although the padded check fits"},
        {"1235", false, "four digits, although the padded check fits"},
        {"12345678970", false, "eleven digits"},
        {"1234A", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
