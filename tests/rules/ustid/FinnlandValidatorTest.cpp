// Finnish VAT numbers: eight digits with a weighted mod-11 check digit.
#include "rules/ustid/FinnlandValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(FinnlandValidatorTest, ChecksTheModElevenDigit)
{
    pruefeFaelle(FinnlandValidator(), {
        {"20774740", true, "check digit fits"},
        {"12345671", true, "check digit fits"},
        {"00000000", true, "remainder 0 gives 0"},
        {"20774741", false, "wrong check digit"},
        {"10000080", false, "remainder 1 is never valid"},
        {"10000081", false, "remainder 1 is never valid"},
        {"2077474", false, "seven digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
