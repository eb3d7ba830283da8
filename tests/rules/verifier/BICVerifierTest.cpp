// BICs of every length around 8 and 11 characters, every listed country and codes beside the list.
#include "rules/verifier/BICVerifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

struct BicFall {
    std::string wert;
    int fehlerId;
};

void pruefeFaelle(const std::vector<BicFall>& faelle)
{
    const BICVerifier verifier;
    for (const BicFall& fall : faelle) {
        EXPECT_EQ(fall.fehlerId, verifier.check(fall.wert, nullptr)) << fall.wert;
    }
}

TEST(BICVerifierTest, LengthsAndShape)
{
    pruefeFaelle({
        {"ZORBDEHH", 0},
        {"ZORBDEH", 101},
        {"ZORBDEHH1", 101},
        {"ZORBDEHH12", 101},
        {"ZORBDEHH123", 0},
        {"ZORBDEHHXXX", 0},
        {"ZORBDEHH1234", 101},
        {"", 101},
        // letters of either case in the bank code, location and branch
        {"zorbDE2hxy9", 0},
        // digits where the bank code or the country must be letters
        {"Z0RBDEHH", 101},
        {"ZORBD3HH", 101},
        {"ZORB DEHH", 101},
        {"ZORBDEHH\n", 101},
        {"ZORBDEH\xc3\xa4", 101},
        {"ZORBDEHH\xff", 101},
        {"ZORBDEH\xc3", 101},
    });
}

TEST(BICVerifierTest, EveryListedCountry)
{
    const std::vector<std::string> laender{"AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                           "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT",
                                           "LI", "LT", "LU", "LV", "MC", "MF", "MQ", "MT", "NL", "NO", "PL", "PM",
                                           "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};
    std::vector<BicFall> faelle;
    for (const std::string& land : laender) {
        faelle.push_back({"QUIV" + land + "2B", 0});
        faelle.push_back({"QUIV" + land + "2B4F1", 0});
    }
    pruefeFaelle(faelle);
}

TEST(BICVerifierTest, CountriesBesideTheList)
{
    pruefeFaelle({
        {"QUIVAA2B", 102},
        {"QUIVZZ2B", 102},
        {"QUIVUS2B", 102},
        {"QUIVXK2B", 102},
        {"QUIVEL2B", 102},
        {"QUIVBM2B", 102},
        {"QUIVYU2B", 102},
        // the list is upper case
        {"QUIVde2B", 102},
        {"QUIVDe2B", 102},
    });
}

} // namespace
} // namespace ravlinrules_52_0
