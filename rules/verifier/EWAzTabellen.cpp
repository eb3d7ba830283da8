/*
 * Holds the fixed data for file references and the lookups over it. A Land number leads to its
 * layout, and the layout's check type leads to a row of weights; Finanzamt numbers are found
 * separately by their first two digits. The tables live in function-local statics, so the
 * references handed out stay valid until static objects are destroyed. The layouts point into the
 * mask array, which is therefore built before them.
 */
#include "rules/verifier/EWAzTabellen.h"

#include <array>
#include <stdexcept>

#include "rules/verifier/PseudoRegex.h"

namespace ravlinrules_52_0 {
namespace {

// The same text on every platform, whatever the library's own message.
[[noreturn]] void ungueltigerSchluessel() {
    throw std::out_of_range("invalid map<K, T> key");
}

// Used instead of map::at so that the exception text is fixed. The result refers into the map, so
// the map must outlive it; both callers pass statics.
template <class Map>
const typename Map::mapped_type& nachSchluessel(const Map& map, const typename Map::key_type& schluessel) {
    const auto it = map.find(schluessel);
    if (it == map.end()) {
        ungueltigerSchluessel();
    }
    return it->second;
}

// Indices into the array of masken(); both must keep the same order.
enum Maske { M1, M2, M3, M4, M5, M6 };

const std::array<RegexPattern, 6>& masken() {
    static const std::array<RegexPattern, 6> kompiliert{
        PseudoRegex("ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"),
        PseudoRegex("ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"),
        PseudoRegex("ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"),
        PseudoRegex("ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"),
        PseudoRegex("ZZZ-ZZZ-Z-ZZZZZ-Z@BB"),
        PseudoRegex("ZZ-ZZZ-ZZZZZ@BB"),
    };
    return kompiliert;
}

struct Bereich {
    int von;
    int bis;
};

// The prefix is the first two digits of a Finanzamt number. It equals the Land number except for
// Land 9, which has 91 and 92, and Land 5, which has 51 to 53.
struct PraefixBereiche {
    int praefix;
    std::vector<Bereich> bereiche;
};

// Inclusive ranges per prefix, in the order the table is built.
const std::vector<PraefixBereiche>& finanzamtBereiche() {
    static const std::vector<PraefixBereiche> bereiche{
        {91, {{9102, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9127}, {9131, 9132}, {9134, 9134},
              {9138, 9142}, {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163}, {9168, 9171}}},
        {92, {{9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9241, 9241},
              {9244, 9244}, {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259}}},
        {30, {{3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065}}},
        {40, {{4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090}}},
        {27, {{2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727}, {2729, 2732},
              {2735, 2735}, {2740, 2744}}},
        {10, {{1010, 1010}, {1055, 1055}, {1060, 1060}}},
        {32, {{3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224},
              {3227, 3228}, {3232, 3232}, {3236, 3239}}},
        {31, {{3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119}}},
        {41, {{4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171}}},
        {28, {{2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871},
              {2874, 2874}, {2876, 2891}, {2899, 2899}}},
        {23, {{2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361}, {2363, 2370},
              {2375, 2376}, {2378, 2379}, {2388, 2388}}},
        {11, {{1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199}}},
        {24, {{2457, 2457}, {2477, 2477}}},
        {22, {{2216, 2216}}},
        {21, {{2171, 2192}}},
        {26, {{2601, 2647}}},
        {51, {{5101, 5183}}},
        {52, {{5201, 5283}}},
        {53, {{5301, 5384}}},
    };
    return bereiche;
}

// Both ends of a range are included: {9102, 9115} gives 14 numbers, {9117, 9117} gives one.
std::set<int> baueFinanzamtSet(const std::vector<Bereich>& bereiche) {
    std::set<int> nummern;
    for (const Bereich& bereich : bereiche) {
        for (int nummer = bereich.von; nummer <= bereich.bis; ++nummer) {
            nummern.insert(nummer);
        }
    }
    return nummern;
}

} // namespace

const std::map<std::string, int>& landKuerzelMap() {
    // Each number here also needs a row in ewazLand, because EWAzVerifier looks there once it has
    // found an abbreviation.
    static const std::map<std::string, int> kuerzel{
        {"BW", 28}, {"BY", 9},  {"BE", 11}, {"BB", 30}, {"HB", 24}, {"HH", 22}, {"HE", 26}, {"MV", 40},
        {"NI", 23}, {"NW", 5},  {"RP", 27}, {"SL", 10}, {"SN", 32}, {"ST", 31}, {"SH", 21}, {"TH", 41},
    };
    return kuerzel;
}

std::string getLandKuerzel(int landNummer) {
    for (const auto& [kuerzel, nummer] : landKuerzelMap()) {
        if (nummer == landNummer) {
            return kuerzel;
        }
    }
    return "";
}

const EWAzLand& ewazLand(int landNummer) {
    static const std::map<int, EWAzLand> laender = [] {
        const auto& m = masken();
        // A Land with this layout has 3 Finanzamt digits in the display form, 4 as its fifth
        // digit, 18 + 1 = 19 digits in the data form and check type 0. Copies of the layout refer
        // to the same compiled mask.
        const EWAzLand typ0{3, 4, 18, 0, m[M1]};
        const EWAzLand stadtstaat{2, 0, 12, 3, m[M6]};
        return std::map<int, EWAzLand>{
            {9, typ0},  {30, typ0}, {40, typ0}, {27, typ0}, {10, typ0}, {32, typ0}, {31, typ0}, {41, typ0},
            {28, EWAzLand{2, 4, 18, 1, m[M2]}},
            {26, EWAzLand{2, 4, 18, 1, m[M3]}},
            {23, EWAzLand{2, 4, 18, 2, m[M4]}},
            {5, EWAzLand{3, 5, 14, 4, m[M5]}},
            {11, stadtstaat}, {24, stadtstaat}, {22, stadtstaat}, {21, stadtstaat},
        };
    }();
    return nachSchluessel(laender, landNummer);
}

const std::vector<int>& ewazGewichte(int pruefTyp) {
    // A row has one weight for each digit except the fifth and the check digit: 17 for values of
    // 19 digits, 13 for those of 15. A weight of 0 keeps a leading digit out of the sum. Type 3
    // has no row because SteuernummerVerifier checks it.
    static const std::map<int, std::vector<int>> gewichte{
        {0, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}},
        {1, {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {2, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}},
        {4, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}},
    };
    return nachSchluessel(gewichte, pruefTyp);
}

const std::map<int, std::set<int>>& landFinanzamtTable() {
    static const std::map<int, std::set<int>> tabelle = [] {
        std::map<int, std::set<int>> gebaut;
        for (const PraefixBereiche& eintrag : finanzamtBereiche()) {
            // emplace keeps the first entry, so a second row with the same prefix would be dropped
            // silently.
            gebaut.emplace(eintrag.praefix, baueFinanzamtSet(eintrag.bereiche));
        }
        return gebaut;
    }();
    return tabelle;
}

const std::set<int>& ewazFinanzaemter(int praefix) {
    // A static empty set lets the function return a reference for an unknown prefix too.
    static const std::set<int> leer;
    const auto& tabelle = landFinanzamtTable();
    const auto it = tabelle.find(praefix);
    return it == tabelle.end() ? leer : it->second;
}

} // namespace ravlinrules_52_0
