// The built-in tables of assessment-unit file references (Einheitswert-Aktenzeichen): the Land
// abbreviations, each Land's layout and check type, the display masks, the check-digit weights and the
// Finanzamt numbers valid for file references. Each is built on first use and read-only afterwards.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {

// The layout of one Land's file references.
struct EWAzLand {
    // Finanzamt digits in the display form; the Land number supplies the others.
    int finanzamtStellen;
    // The digit that the fifth position of the data form must hold.
    int fuenfteStelle;
    // The length of the data form minus one.
    int laengeMinusEins;
    // 0, 2 and 4 weighted sum, 1 cross sums, 3 the tax-number check.
    int pruefTyp;
    // The compiled display mask, shared by the Lands with the same layout.
    const RegexPattern& maske;
};

// Land abbreviation to Land number, 16 rows in the order of the abbreviations.
const std::map<std::string, int>& landKuerzelMap();
// The first abbreviation in the map's order with that Land number; "" when none has it.
std::string getLandKuerzel(int landNummer);
// Raises std::out_of_range "invalid map<K, T> key" for a number that is no Land's.
const EWAzLand& ewazLand(int landNummer);
// The weights of a weighted check type (0, 1, 2 or 4), applied from the first digit of the value without
// its fifth digit; raises std::out_of_range "invalid map<K, T> key" for any other type.
const std::vector<int>& ewazGewichte(int pruefTyp);
// The built-in Finanzamt numbers with this two-digit prefix; an empty set for a prefix without any.
const std::set<int>& ewazFinanzaemter(int praefix);
// Every prefix with its numbers (19 prefixes, 721 numbers).
const std::map<int, std::set<int>>& landFinanzamtTable();

} // namespace ravlinrules_52_0
