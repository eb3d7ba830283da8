// Croatian VAT numbers: eleven digits with an ISO/IEC 7064 MOD 11,10 check digit.
#include "rules/ustid/KroatienValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(KroatienValidatorTest, ChecksTheIso7064Digit)
{
    pruefeFaelle(KroatienValidator(), {
        {"12345678903", true, "check digit fits"},
        {"00000000001", true, "leading zeros are allowed"},
        {"12345678904", false, "wrong check digit"},
        {"1234567890", false, "ten digits"},
        {"1234567890X", false, "letter"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
