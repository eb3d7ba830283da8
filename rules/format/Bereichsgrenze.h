// Which end of its period a partly known date stands for: the start (an unknown month is January, an unknown day
// the first) or the end (December, the last day of the month).
#pragma once

#include <string_view>

namespace ravlinrules_52_0 {

enum class Bereichsgrenze { ANFANG = 0, ENDE = 1 };

// "01" for ANFANG, "12" for ENDE.
constexpr std::string_view getMonatText(Bereichsgrenze grenze)
{
    return grenze == Bereichsgrenze::ANFANG ? "01" : "12";
}

constexpr Bereichsgrenze getBereichsgrenze(bool anfang)
{
    return anfang ? Bereichsgrenze::ANFANG : Bereichsgrenze::ENDE;
}

} // namespace ravlinrules_52_0
