// The built-in tables of file references: abbreviations, Land layouts, the Finanzamt sets and the masks.
#include "rules/verifier/EWAzTabellen.h"
#include "rules/verifier/PseudoRegex.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "rules/RegexMatch.h"

namespace {

using namespace ravlinrules_52_0;

// Checks the built-in tables that the handling of file references rests on, without a verifier. A
// Land number leads to an abbreviation and a layout, the layout names a check type, and the check
// type leads to weights; the first two digits of a Finanzamt number lead to the set it must be in.
// The last two tests cover the masks, which are written in a small pattern language. This helper
// turns a std::out_of_range into its text, so that a failed lookup can be compared like a value.
template <class Aufruf>
std::string outOfRange(Aufruf aufruf) {
    try {
        aufruf();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    // Differs from the expected messages, so a lookup that raises nothing fails the comparison.
    return "no exception";
}

TEST(EWAzTabellen, AbbreviationsAndLandNumbers) {
    EXPECT_EQ(landKuerzelMap().size(), 16u);
    // Numbers that belong to no Land, here 12, 0 and 91, give an empty abbreviation, not an
    // exception.
    const std::pair<int, const char*> cases[] = {{9, "BY"}, {5, "NW"}, {28, "BW"}, {21, "SH"}, {41, "TH"},
                                                 {12, ""},  {0, ""},   {91, ""}};
    for (const auto& [nummer, kuerzel] : cases) {
        EXPECT_EQ(getLandKuerzel(nummer), kuerzel) << nummer;
    }
    for (const auto& [kuerzel, nummer] : landKuerzelMap()) {
        EXPECT_EQ(getLandKuerzel(nummer), kuerzel);
        // Ties two tables together: a Land added to the abbreviations needs a layout as well.
        EXPECT_NO_THROW(ewazLand(nummer)) << kuerzel;
    }
}

TEST(EWAzTabellen, LandLayouts) {
    struct Case {
        int land;
        int finanzamtStellen;
        int fuenfte;
        // The number of digits less one: 18 stands for 19 digits, 14 for the 15 of NW, 12 for 13.
        int laengeMinusEins;
        int pruefTyp;
    };
    const Case cases[] = {{9, 3, 4, 18, 0},  {30, 3, 4, 18, 0}, {41, 3, 4, 18, 0}, {28, 2, 4, 18, 1},
                          {26, 2, 4, 18, 1}, {23, 2, 4, 18, 2}, {5, 3, 5, 14, 4},  {11, 2, 0, 12, 3},
                          {21, 2, 0, 12, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.land);
        const EWAzLand& land = ewazLand(c.land);
        EXPECT_EQ(land.finanzamtStellen, c.finanzamtStellen);
        EXPECT_EQ(land.fuenfteStelle, c.fuenfte);
        EXPECT_EQ(land.laengeMinusEins, c.laengeMinusEins);
        EXPECT_EQ(land.pruefTyp, c.pruefTyp);
    }
    // Lands of one layout share one compiled mask.
    EXPECT_EQ(&ewazLand(9).maske, &ewazLand(41).maske);
    // Equal numbers in the layout do not mean a shared mask: 28 and 26 agree in all four fields
    // above, yet each has its own.
    EXPECT_NE(&ewazLand(28).maske, &ewazLand(26).maske);
    EXPECT_EQ(outOfRange([] { ewazLand(12); }), "invalid map<K, T> key");
    // Check type 3, used by Lands 11 and 21, has no weights, so asking for them raises.
    EXPECT_EQ(outOfRange([] { ewazGewichte(3); }), "invalid map<K, T> key");
    EXPECT_EQ(ewazGewichte(4).size(), 13u);
    EXPECT_EQ(ewazGewichte(0).size(), 17u);
}

TEST(EWAzTabellen, FinanzamtSets) {
    std::size_t anzahl = 0;
    for (const auto& [praefix, nummern] : landFinanzamtTable()) {
        for (int nummer : nummern) {
            // Integer division drops the last two digits: 9117 / 100 is 91, the key under which
            // 9117 must be stored.
            EXPECT_EQ(nummer / 100, praefix) << nummer;
        }
        anzahl += nummern.size();
    }
    EXPECT_EQ(landFinanzamtTable().size(), 19u);
    EXPECT_EQ(anzahl, 721u);
    const std::pair<int, bool> cases[] = {{1100, true},  {1115, false}, {1128, false}, {1191, false}, {1199, true},
                                          {9116, false}, {9117, true},  {9171, true},  {2216, true},  {2217, false},
                                          {5384, true},  {5385, false}, {2899, true},  {2860, false}};
    for (const auto& [nummer, enthalten] : cases) {
        EXPECT_EQ(ewazFinanzaemter(nummer / 100).count(nummer) == 1, enthalten) << nummer;
    }
    EXPECT_TRUE(ewazFinanzaemter(99).empty());
    // An unknown prefix gives an empty set, and the same one each time, where an unknown Land
    // raises.
    EXPECT_EQ(&ewazFinanzaemter(99), &ewazFinanzaemter(12));
}

TEST(EWAzTabellen, FinanzamtSetsPerPrefix) {
    struct Zeile {
        int praefix;
        std::size_t anzahl;
        int kleinste;
        int groesste;
    };
    // The counts of these 19 rows add up to the 721 above, so a changed set needs both tests
    // adjusted. 5101 to 5183 is 83 numbers and has no gap; 1100 to 1199 would be 100, but four are
    // left out.
    const Zeile zeilen[] = {
        {10, 3, 1010, 1060},  {11, 96, 1100, 1199}, {21, 22, 2171, 2192}, {22, 1, 2216, 2216},
        {23, 56, 2313, 2388}, {24, 2, 2457, 2477},  {26, 47, 2601, 2647}, {27, 22, 2701, 2744},
        {28, 75, 2801, 2899}, {30, 13, 3046, 3065}, {31, 14, 3102, 3119}, {32, 21, 3202, 3239},
        {40, 10, 4072, 4090}, {41, 11, 4151, 4171}, {51, 83, 5101, 5183}, {52, 83, 5201, 5283},
        {53, 84, 5301, 5384}, {91, 44, 9102, 9171}, {92, 34, 9201, 9259},
    };
    for (const Zeile& zeile : zeilen) {
        const std::set<int>& nummern = ewazFinanzaemter(zeile.praefix);
        // Ends the test here, because reading the first or last element of an empty set is
        // undefined.
        ASSERT_FALSE(nummern.empty()) << zeile.praefix;
        EXPECT_EQ(nummern.size(), zeile.anzahl) << zeile.praefix;
        EXPECT_EQ(*nummern.begin(), zeile.kleinste) << zeile.praefix;
        EXPECT_EQ(*nummern.rbegin(), zeile.groesste) << zeile.praefix;
    }
}

TEST(PseudoRegex, MasksAcceptOptionalSeparatorsAndAlternatives) {
    // Z takes a digit, B an upper-case letter, and "-" one separator or none; other digits stand
    // for themselves and "|" parts alternatives. "912@BY" fits the second alternative, "812@BY"
    // neither.
    const RegexPattern maske = PseudoRegex("ZZ-ZZZ@BB|9ZZ@BB");
    const std::pair<const char*, bool> cases[] = {
        {"12-345@HH", true}, {"12345@HH", true}, {"12/345@HH", true}, {"12.345@HH", true}, {"12 345@HH", true},
        {"12--345@HH", false}, {"12_345@HH", false}, {"12-345@hh", false}, {"12-345@H", false},
        {"912@BY", true}, {"812@BY", false}, {"12-345", false}, {"\xd9\xa1\xd9\xa2-345@HH", false},
    };
    for (const auto& [wert, passt] : cases) {
        const std::string text = wert;
        EXPECT_EQ(RegexMatch(maske, text).matchesWhole(), passt) << wert;
    }
}

TEST(PseudoRegex, OtherCharactersRaise) {
    // Lower-case "z" is not taken for "Z", and the message names the offending character, which in
    // "Z+" is the second.
    const std::pair<const char*, const char*> cases[] = {
        {"ZZ_ZZ", "Unhandled character in pseudo-regex encountered: '_'"},
        {"zz", "Unhandled character in pseudo-regex encountered: 'z'"},
        {"Z+", "Unhandled character in pseudo-regex encountered: '+'"},
    };
    for (const auto& [maske, meldung] : cases) {
        try {
            PseudoRegex(maske);
            // Reached only when nothing was raised; otherwise an accepted mask would pass
            // unnoticed.
            ADD_FAILURE() << maske;
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), meldung);
        }
    }
}

} // namespace
