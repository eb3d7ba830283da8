// Display settings for the tests, written as a list of key and value.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "rules/format/DarstellungsInformation.h"

namespace ravlinrules_52_0::test {

inline DarstellungsInformation darstellung(std::initializer_list<std::pair<const char*, const char*>> werte)
{
    DarstellungsInformation info;
    for (const auto& [schluessel, wert] : werte) {
        info.set(schluessel, wert);
    }
    return info;
}

// Dates shown as dd.MM.yyyy, ranges joined with "-".
inline DarstellungsInformation deutscheDatumsdarstellung()
{
    return darstellung({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
}

} // namespace ravlinrules_52_0::test
