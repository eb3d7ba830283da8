// Italian VAT numbers: eleven digits, an office number at positions 8 to 10 and a Luhn check digit.
#include "rules/ustid/ItalienValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(ItalienValidatorTest, ChecksTheOfficeNumberAndTheLuhnDigit)
{
    pruefeFaelle(ItalienValidator(), {
        {"00000001008", true, "office 100"},
        {"00000010009", false, "office 0 (the 1 lies before it)"},
        {"12345670124", true, "office 1"},
        {"01234561205", true, "office 120"},
        {"00000001214", true, "office 121"},
        {"00000008888", true, "office 888"},
        {"01234569992", true, "office 999"},
        {"12345670125", false, "wrong check digit"},
        {"01234561015", false, "office 101"},
        {"01234560009", false, "office 0"},
        {"1234567012", false, "ten digits"},
        {"1234567012X", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
