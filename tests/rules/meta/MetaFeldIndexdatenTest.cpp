// Index data of fields on the shared test rule set: the maximum indices, the index field that an SbKz
// query needs, and the SbKz texts of valid and invalid index combinations.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../fixture/Regelmenge.h"
#include "rules/format/StringBeschreibung.h"
#include "rules/format/ZahlBeschreibung.h"

namespace ravlinrules_52_0 {
namespace {

using fixture::Regelmenge;

struct SbKzFall {
    const char* feld;
    std::vector<long> indizes;
    const char* indexWert;
    const char* erstwert;
    const char* zweitwert;
};

TEST(MetaFeldIndexdatenTest, SbKzTextsByIndexCombination)
{
    const Regelmenge regelmenge;
    // Menge: MaxIndices {2, 9, 4}, index field KindNr (1, 2, 3), the Hof layer normalised to 1.
    // Posten: MaxIndices {2, 20}, no index field.
    const SbKzFall faelle[] = {
        {"Menge", {2, 5, 3}, "2", "M-2-3", "Menge zwei drei"},
        {"Menge", {1, 9, 3}, "2", "M-2-3", "Menge zwei drei"},
        {"Menge", {1, 1, 1}, "1", "M-1-1", "Menge eins eins"},
        {"Menge", {1, 1, 1}, "3", "", ""},
        {"Menge", {1, 1, 1}, "4", "", ""},      // not a value of the index field
        {"Menge", {1, 1, 1}, "", "", ""},       // the index field needs a value
        {"Menge", {1, 10, 3}, "2", "", ""},     // above the maximum
        {"Menge", {0, 1, 3}, "2", "", ""},      // below 1
        {"Menge", {1, 3}, "2", "", ""},         // too few indices
        {"Posten", {2, 7}, "", "P-2-7", "Posten sieben"},
        {"Posten", {1, 7}, "", "P-1-7", "Posten sieben erster Hof"},
        {"Posten", {2, 7}, "1", "", ""},        // a value without index field
        {"Posten", {2, 21}, "", "", ""},
        {"HofName", {1, 1}, "", "", ""},        // no SbKz rows at all
    };
    for (const SbKzFall& fall : faelle) {
        const MetaFeld& feld = regelmenge.feld(fall.feld);
        EXPECT_EQ(fall.erstwert, feld.getSbKzErstwert(fall.indizes, fall.indexWert)) << fall.feld << " " << fall.indexWert;
        EXPECT_EQ(fall.zweitwert, feld.getSbKzZweitwert(fall.indizes, fall.indexWert)) << fall.feld;
    }
}

TEST(MetaFeldIndexdatenTest, IndexFieldOfTheSbKzQuery)
{
    const Regelmenge regelmenge;
    EXPECT_EQ(&regelmenge.feld("KindNr"), boost::any_cast<const IMetaFeld*>(regelmenge.feld("Menge").getWert(
                                              IMetaFeld::KEY_IndexFieldRequired4SbKzQuery)));
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaFeld*>(
                           regelmenge.feld("Posten").getWert(IMetaFeld::KEY_IndexFieldRequired4SbKzQuery)));
}

TEST(MetaFeldIndexdatenTest, SbKzMapKeysRepeatedLayersOnly)
{
    const Regelmenge regelmenge;
    using SbKz = std::map<std::vector<long>, std::pair<std::string, std::string>>;
    const auto sbKz = boost::any_cast<SbKz>(regelmenge.feld("Menge").getWert(IMetaFeld::KEY_SbKz));
    EXPECT_EQ((SbKz{{{1, 2, 3}, {"M-2-3", "Menge zwei drei"}}, {{1, 1, 1}, {"M-1-1", "Menge eins eins"}}}), sbKz);
    EXPECT_EQ((std::vector<long>{2, 3}),
              boost::any_cast<std::vector<long>>(regelmenge.feld("Lagermenge").getWert(IMetaFeld::KEY_MaxIndices)));
}

// A field below six repeated layers: its SbKz rows give only five index values, so the sixth counts as 1;
// an index field two layers deeper than the key is long makes every query invalid.
const ContainerBeschreibung TIEF[] = {
    {"/A", 2, "", -1, "", nullptr},       {"/A/B", 2, "", -1, "", nullptr}, {"/A/B/C", 2, "", -1, "", nullptr},
    {"/A/B/C/D", 2, "", -1, "", nullptr}, {"/A/B/C/D/E", 2, "Nr", -1, "", nullptr},
    {nullptr, 0, nullptr, 0, nullptr, nullptr}};
const char* const NUMMERN[] = {"1", "2", nullptr};
const EnumerationBeschreibung NUMMER{"", NUMMERN, nullptr, nullptr, nullptr, ""};
const ZahlBeschreibung ZAHL{false, true, false, 5, 0, -1, -1, -1, -1, 5, 0, "", ""};
const SbKzZeile TIEF_SBKZ[] = {{{2, 2, 2, 2, 2}, "tief", "ganz tief"}};
const int AUSSERHALB[] = {-1, 17};

FeldBeschreibung tiefesFeld(int nummer, const char* name, const char* pfad, int maxZeile, int art, const void* format,
                            const char* indexfeld, const SbKzZeile* sbKz, int anzahl)
{
    return {nummer, name, pfad, maxZeile, art, format, "", "", "", "", false, false, indexfeld, false, 1, 2,
            AUSSERHALB, anzahl, sbKz, "", nullptr};
}

TEST(MetaFeldIndexdatenTest, IndexDataNeverLeavesItsBounds)
{
    const FeldBeschreibung felder[] = {
        tiefesFeld(1, "Nr", "/A/B/C/D/E/Nr", 1, 7, &NUMMER, nullptr, nullptr, 0),
        tiefesFeld(2, "Tief", "/A/B/C/D/E/Tief", 3, 0, &ZAHL, nullptr, TIEF_SBKZ, 1),
        tiefesFeld(3, "Flach", "/A/Flach", 1, 0, &ZAHL, "/A/B/C/D/E/Nr", TIEF_SBKZ, 1),
        tiefesFeld(0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, 0)};
    const FeldBeschreibung* const tabellen[] = {felder, nullptr};
    const MetaDatenartVZApp app(&fixture::datenart(), tabellen, TIEF, nullptr);
    const auto* tief = boost::any_cast<const IMetaFeld*>(app.getWertParams("MetaFeld", {boost::any(std::string("Tief"))}));
    using SbKz = std::map<std::vector<long>, std::pair<std::string, std::string>>;
    EXPECT_EQ((SbKz{{{2, 2, 2, 2, 2, 1}, {"tief", "ganz tief"}}}), boost::any_cast<SbKz>(tief->getWert("SbKz")));
    // Repetition positions outside the key (-1 and 17) are ignored.
    EXPECT_EQ("tief", tief->getSbKzErstwert({2, 2, 2, 2, 2, 1}, ""));

    const auto* flach = boost::any_cast<const IMetaFeld*>(app.getWertParams("MetaFeld", {boost::any(std::string("Flach"))}));
    EXPECT_EQ("", flach->getSbKzErstwert({2, 1}, "1"));
}

} // namespace
} // namespace ravlinrules_52_0
