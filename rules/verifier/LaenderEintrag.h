// Country tables of the bank checks: constant arrays of {country code, text} sorted by code in byte order,
// searched by binary search.
//
//   findeLaenderEintrag(IBAN_LAENDERFORMATE.data(), IBAN_LAENDERFORMATE.size(), "DE")->text
//       == "DE[0-9]{2}[0-9]{8}[0-9]{10}"
//   findeLaenderEintrag(..., "de") == nullptr   (codes are upper case and compared byte for byte)
#pragma once

#include <cstddef>
#include <string_view>

namespace ravlinrules_52_0 {

struct LaenderEintrag {
    std::string_view code;
    std::string_view text;
};

// The entry whose code equals `code` exactly, or null. The table must be sorted by code in byte order.
const LaenderEintrag* findeLaenderEintrag(const LaenderEintrag* tabelle, std::size_t anzahl, std::string_view code);

constexpr std::string_view codeVon(const LaenderEintrag& eintrag) { return eintrag.code; }
constexpr std::string_view codeVon(std::string_view code) { return code; }

// Whether the codes ascend strictly in byte order; the tables assert it at compile time.
template <typename Tabelle>
constexpr bool istNachCodeSortiert(const Tabelle& tabelle)
{
    for (std::size_t i = 1; i < tabelle.size(); ++i) {
        if (!(codeVon(tabelle[i - 1]) < codeVon(tabelle[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace ravlinrules_52_0
