// Slovenian VAT numbers: eight digits without leading zero and a weighted mod-11 check digit.
#include "rules/ustid/SlowenienValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(SlowenienValidatorTest, ChecksTheModElevenDigit)
{
    pruefeFaelle(SlowenienValidator(), {
        {"12345679", true, "check digit fits"},
        {"50223143", true, "check digit fits"},
        {"12345670", false, "wrong check digit"},
        {"02345679", false, "leading zero"},
        {"1234567", false, "seven digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
