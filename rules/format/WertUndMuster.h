// A date value together with the date pattern it is written in, such as ("24.12.2021", "dd.MM.yyyy").
// Most date-pattern operations work on such a pair and some change both members (appending a year, say).
#pragma once

#include <string>

namespace ravlinrules_52_0 {

struct WertUndMuster {
    std::string wert;
    std::string muster;
};

inline bool operator==(const WertUndMuster& a, const WertUndMuster& b)
{
    return a.wert == b.wert && a.muster == b.muster;
}

} // namespace ravlinrules_52_0
