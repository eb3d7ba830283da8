// Tax identification numbers: length, shape, digit frequency, check digit, test numbers.
#include "rules/verifier/IdNrVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// Pins the ids of the tax identification number and the order in which they win: 703 for the
// length, 701 for other characters, 702 for digit frequency, 704 for the check digit and 705 for
// test numbers. Length counts bytes, so an umlaut counts twice. A value that breaks several rules
// gets the earliest id, which is why ten characters with a letter give 703.
TEST(IdNrVerifierTest, LengthInBytesComesFirst)
{
    pruefeVerifierFaelle(IdNrVerifier(), {
        {"86095742719", 0, "valid"},
        {"8609574271", 703, "ten digits"},
        {"860957427190", 703, "twelve digits"},
        {"86095X4271", 703, "ten characters with a letter"},
        {"86095X42719X", 703, "twelve characters with letters"},
        {"", 703, "empty"},
        {"8609574271\xc3\xa4", 703, "eleven characters, twelve bytes"},
        {"860957427\xc3\xa4", 701, "ten characters, eleven bytes"},
        {"8609574271X", 701, "eleven characters with a letter"},
        {"860957427 9", 701, "blank"},
        {"+8609574271", 701, "sign"},
        {"8609574271\xff", 701, "invalid UTF-8"},
    });
}

// Exactly one digit may repeat among the first ten, two or three times, but not three times in a
// row. In 12113456784 the 1 stands at places 1, 3 and 4, which is allowed.
TEST(IdNrVerifierTest, DigitFrequencyRule)
{
    pruefeVerifierFaelle(IdNrVerifier(), {
        {"11234567890", 0, "one digit twice"},
        {"98765432198", 0, "one digit twice, apart"},
        {"12113456784", 0, "one digit three times, not in a row"},
        {"12345678903", 702, "every digit different"},
        {"11223456785", 702, "two digits repeat"},
        {"11112345678", 702, "one digit four times"},
        {"12131415674", 702, "one digit four times, never in a row"},
        {"11123456786", 702, "one digit three times in a row"},
        {"21113456785", 702, "three times in a row, not at the start"},
        // Only the first ten digits count: the check digit 1 makes no second 1.
        {"23456789011", 702, "every one of the first ten different"},
    });
}

// A leading 0 gives 705 only after frequency and check digit have passed.
TEST(IdNrVerifierTest, CheckDigitThenTestNumber)
{
    pruefeVerifierFaelle(IdNrVerifier(), {
        {"86095742710", 704, "wrong check digit"},
        {"11234567891", 704, "wrong check digit"},
        {"00123456785", 705, "valid test number"},
        {"00123456784", 704, "test number with a wrong check digit"},
        {"01234567896", 702, "test number breaking the frequency rule"},
    });
}

TEST(IdNrVerifierTest, RulesAreOpenOnTheirOwn)
{
    // Called directly, both rules get no length check from check, so they must answer false for
    // nine or ten digits themselves.
    EXPECT_TRUE(IdNrVerifier::pruefeZiffernhaeufigkeit("12113456784"));
    EXPECT_FALSE(IdNrVerifier::pruefeZiffernhaeufigkeit("11123456786"));
    EXPECT_FALSE(IdNrVerifier::pruefeZiffernhaeufigkeit("121134567"));
    EXPECT_TRUE(IdNrVerifier::pruefePruefziffer("86095742719"));
    EXPECT_FALSE(IdNrVerifier::pruefePruefziffer("86095742710"));
    EXPECT_FALSE(IdNrVerifier::pruefePruefziffer("8609574271"));
}

} // namespace
} // namespace ravlinrules_52_0
