// French VAT numbers: two check digits before the SIREN, or two check characters in the old form.
#include "rules/ustid/FrankreichValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// Feeds the validator numbers of eleven characters and near misses, split by whether the first two
// characters are both digits or include a letter. In the digit form the pair is tied to the SIREN
// by a remainder modulo 97.
TEST(FrankreichValidatorTest, TwoCheckDigits)
{
    // For SIREN 123456789 the remainder of 12345678912 modulo 97 is 32; SIREN 0 leaves 12.
    pruefeFaelle(FrankreichValidator(), {
        {"83404833048", true, "(100 * SIREN + 12) mod 97 = 83"},
        {"32123456789", true, "check digits fit"},
        {"12000000000", true, "SIREN 0"},
        {"84404833048", false, "wrong check digits"},
        {"8340483304", false, "ten characters"},
        {"834048330489", false, "twelve characters"},
        {"83404833O48", false, "letter O in the SIREN"},
    });
}

TEST(FrankreichValidatorTest, CheckCharactersOfTheOldForm)
{
    // The three accepted pairs share one SIREN, so 0H, AM and A9 can fail only on the pair itself.
    pruefeFaelle(FrankreichValidator(), {
        {"0G123456789", true, "digit, then letter"},
        {"AL123456789", true, "two letters"},
        {"A8123456789", true, "letter, then digit"},
        {"0H123456789", false, "digit, then the wrong letter"},
        {"AM123456789", false, "two letters, the wrong second"},
        {"A9123456789", false, "letter, then the wrong digit"},
        {"0I123456789", false, "I is no check character"},
        {"OA123456789", false, "O is no check character"},
        {"0g123456789", false, "lower-case letter"},
        {"0G12345678X", false, "letter in the SIREN"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
