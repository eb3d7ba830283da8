// The country codes that the type "BIC" accepts in a BIC (its fifth and sixth characters), sorted in byte
// order for binary search.
#pragma once

#include <array>
#include <string_view>

#include "rules/verifier/LaenderEintrag.h"

namespace ravlinrules_52_0 {

inline constexpr std::array<std::string_view, 45> BIC_LAENDERCODES{{
    "AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
    "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT",
    "LI", "LT", "LU", "LV", "MC", "MF", "MQ", "MT", "NL", "NO", "PL", "PM",
    "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT",
}};
static_assert(istNachCodeSortiert(BIC_LAENDERCODES), "binary search needs the codes in byte order");

} // namespace ravlinrules_52_0
