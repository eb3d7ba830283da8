// Values that are no value of any type: empty, a valid value with a NUL byte after or inside it, bytes that are
// not UTF-8 (a cut sequence, an overlong '.', a surrogate) and values of a mebibyte. Each type answers with its
// first error id instead of passing, throwing or hanging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "tests/rules/verifier/FakeDefdaten.h"

namespace ravlinrules_52_0 {
namespace {

using namespace std::string_literals;

struct Fall {
    const char* typName;
    std::string wert;
    int fehlerId;
};

const std::string MEBIBYTE_ZIFFERN(1u << 20, '1');

void pruefeFaelle(const std::vector<Fall>& faelle)
{
    const testing::FakeDefdaten defdaten;
    for (const Fall& fall : faelle) {
        const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::instance().getVerifier(fall.typName);
        EXPECT_EQ(fall.fehlerId, verifier.check(fall.wert, &defdaten))
            << fall.typName << " '" << fall.wert.substr(0, 40) << "' (" << fall.wert.size() << " bytes)";
    }
}

TEST(HostileValuesTest, ValidValuesStayValidHere)
{
    // The unspoilt values of the cases below, so that each case shows what the spoiling alone does.
    pruefeFaelle({
        {"IDNr", "86095742719", 0},
        {"WirtschaftsIdentifikationsnummer", "DE136695976", 0},
        {"WirtschaftsIdentifikationsnummerU", "DE136695976-00001", 0},
        {"StrafAktenzeichen", "2021D123412345677", 0},
        {"IBAN", "DE31123456780004711815", 0},
        {"IBANinternational", "DE31123456780004711815", 0},
        {"BIC", "QUIRDEFF", 0},
        {"EMail", "hanna@ostwerk.de", 0},
        {"DATUM_MMJJ", "12.99", 0},
        {"DATUM_TTMMJJ", "01.01.21", 0},
        {"UStIdNr", "DE136695976", 0},
        {"deutscheUStIdNr", "136695976", 0},
        {"Bundesfinanzamtsnummer", "2812", 0},
    });
}

TEST(HostileValuesTest, EmptyValues)
{
    pruefeFaelle({
        {"IDNr", "", 703},
        {"WirtschaftsIdentifikationsnummer", "", 1701},
        {"WirtschaftsIdentifikationsnummerU", "", 1901},
        {"StrafAktenzeichen", "", 1801},
        {"IBAN", "", 601},
        {"IBANinternational", "", 2001},
        {"BIC", "", 101},
        {"EMail", "", 501},
        {"DATUM_MMJJ", "", 401},
        {"DATUM_TTMMJJ", "", 401},
        {"UStIdNr", "", 901},
        {"deutscheUStIdNr", "", 1101},
        {"Bundesfinanzamtsnummer", "", 201},
    });
}

// A check that read the value as a C string would stop at the NUL and see the valid value.
TEST(HostileValuesTest, NulBytesAfterOrInsideAValidValue)
{
    pruefeFaelle({
        {"IDNr", "86095742719\0"s, 703},
        {"IDNr", "8609574271\0"s, 701},
        {"WirtschaftsIdentifikationsnummer", "DE136695976\0"s, 1701},
        {"WirtschaftsIdentifikationsnummerU", "DE136695976-00001\0"s, 1901},
        {"StrafAktenzeichen", "2021D123412345677\0"s, 1801},
        {"IBAN", "DE31123456780004711815\0"s, 601},
        {"IBANinternational", "DE31123456780004711815\0"s, 2001},
        {"BIC", "QUIRDEFF\0"s, 101},
        {"BIC", "QUIRDEFF\0XXX"s, 101},
        {"EMail", "hanna@ostwerk.de\0"s, 501},
        {"EMail", "hanna\0@ostwerk.de"s, 501},
        {"DATUM_MMJJ", "12.99\0"s, 401},
        {"DATUM_TTMMJJ", "01.01.21\0"s, 401},
        {"UStIdNr", "DE136695976\0"s, 901},
        {"UStIdNr", "NL123456782B01\0"s, 901},
        {"deutscheUStIdNr", "136695976\0"s, 1101},
        {"deutscheUStIdNr", "1366\0""9597"s, 1102},
        {"Bundesfinanzamtsnummer", "2812\0"s, 201},
        {"Bundesfinanzamtsnummer", "28\0""2"s, 201},
    });
}

TEST(HostileValuesTest, BytesThatAreNotUtf8)
{
    pruefeFaelle({
        {"IDNr", "8609574271\xc3", 701},
        {"StrafAktenzeichen", "2021D12341234567\xff", 1801},
        {"IBAN", "DE31123456780004711815\xc3", 601},
        {"IBANinternational", "DE3112345678000471181\xed\xa0\x80", 2001},
        {"BIC", "QUIRDEFF\xc3\xa4\xc3", 101},
        {"EMail", "hanna@ostwerk\xc0\xae" "de", 501},
        {"EMail", "hanna@ostwerk.de\xed\xa0\x80", 501},
        {"DATUM_TTMMJJ", "01.01.2\xc3", 401},
        {"UStIdNr", "ATU1005650\xc0\xb7", 901},
        {"deutscheUStIdNr", "1366959\xc3\xa4", 1102},
    });
}

TEST(HostileValuesTest, ValuesOfAMebibyte)
{
    pruefeFaelle({
        {"IDNr", MEBIBYTE_ZIFFERN, 703},
        {"WirtschaftsIdentifikationsnummer", "DE" + MEBIBYTE_ZIFFERN, 1701},
        {"WirtschaftsIdentifikationsnummerU", "DE136695976-" + MEBIBYTE_ZIFFERN, 1901},
        {"StrafAktenzeichen", "2021D" + MEBIBYTE_ZIFFERN, 1801},
        {"IBAN", "DE31" + MEBIBYTE_ZIFFERN, 601},
        {"IBANinternational", "ZZ31" + MEBIBYTE_ZIFFERN, 2001},
        {"BIC", "QUIRDEFF" + MEBIBYTE_ZIFFERN, 101},
        {"EMail", "hanna@" + MEBIBYTE_ZIFFERN, 501},
        {"EMail", MEBIBYTE_ZIFFERN + "@ostwerk.de", 0},
        {"DATUM_TTMMJJ", MEBIBYTE_ZIFFERN, 401},
        {"UStIdNr", "ATU" + MEBIBYTE_ZIFFERN, 904},
        {"UStIdNr", "DE" + MEBIBYTE_ZIFFERN, 902},
        {"deutscheUStIdNr", MEBIBYTE_ZIFFERN, 1101},
        {"Bundesfinanzamtsnummer", MEBIBYTE_ZIFFERN, 201},
    });
}

} // namespace
} // namespace ravlinrules_52_0
