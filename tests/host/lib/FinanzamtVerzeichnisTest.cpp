/*
 * Checks the directory of tax offices, which answers whether an office number or a Land
 * abbreviation is valid, which Land a two-digit prefix belongs to, and what address an office has.
 * Address lookups take the number as text and fill five output strings.
 */
#include "host/lib/FinanzamtVerzeichnis.h"

#include <gtest/gtest.h>

using namespace tovi::host;

namespace {

TEST(FinanzamtVerzeichnisTest, KnowsOfficesLandsAndLandCodes) {
    FinanzamtVerzeichnis verzeichnis;
    EXPECT_TRUE(verzeichnis.isGueltigeBufa(9198));
    EXPECT_FALSE(verzeichnis.isGueltigeBufa(9199));
    EXPECT_FALSE(verzeichnis.isGueltigeBufa(91));
    // Takes the two-digit prefix, not the four-digit office number; an unknown prefix gives the
    // empty text.
    EXPECT_EQ(verzeichnis.getLandFuerBufa(91), "BY");
    EXPECT_EQ(verzeichnis.getLandFuerBufa(53), "NW");
    EXPECT_EQ(verzeichnis.getLandFuerBufa(99), "");
    EXPECT_TRUE(verzeichnis.isGueltigesLandeskuerzel("BY"));
    EXPECT_FALSE(verzeichnis.isGueltigesLandeskuerzel("by"));
    EXPECT_FALSE(verzeichnis.isGueltigesLandeskuerzel("CS"));
}

TEST(FinanzamtVerzeichnisTest, LooksUpOfficesByTheirNumberText) {
    FinanzamtVerzeichnis verzeichnis;
    verzeichnis.addFinanzamt(2201, {"Hamburg-Mitte", "", "Steinstraße 10", "20095", "Hamburg"});
    std::string name, zusatz, strasse, plz, ort;
    EXPECT_EQ(verzeichnis.getFinanzamt("2201", name, zusatz, strasse, plz, ort, 0), 0);
    EXPECT_EQ(name, "Hamburg-Mitte");
    EXPECT_EQ(ort, "Hamburg");
    EXPECT_TRUE(verzeichnis.isGueltigeBufa(2201));
    // One is a number not entered, the others are no four digits: too short, too long, with a
    // sign, with a letter, and empty. "+201" and "22a1" have the right length, so length alone
    // does not decide.
    for (const char* unknown : {"2202", "220", "22011", "+201", "22a1", ""}) {
        name = "unchanged";
        EXPECT_EQ(verzeichnis.getFinanzamt(unknown, name, zusatz, strasse, plz, ort, 0),
                  FinanzamtVerzeichnis::kUnbekannt)
            << unknown;
        EXPECT_EQ(name, "unchanged");
    }
}

} // namespace
