// The IBAN formats of the countries that the type "IBANinternational" checks, in two tables searched one after
// the other; each holds country code and whole-match pattern, sorted by code in byte order. A country in neither
// table is checked on its check digits alone (VA is in neither).
#pragma once

#include <array>
#include <cstddef>

#include "rules/verifier/IbanLaenderformate.h"
#include "rules/verifier/LaenderEintrag.h"

namespace ravlinrules_52_0 {

// The "IBAN" countries without AD and VA; FI is written with other groups of the same length.
inline constexpr std::array<LaenderEintrag, 35> IBAN_LAENDERFORMATE_INTERNATIONAL_1 = [] {
    std::array<LaenderEintrag, 35> tabelle{};
    std::size_t anzahl = 0;
    for (const LaenderEintrag& eintrag : IBAN_LAENDERFORMATE) {
        if (eintrag.code == "AD" || eintrag.code == "VA") {
            continue;
        }
        tabelle[anzahl++] = eintrag.code == "FI" ? LaenderEintrag{"FI", "FI[0-9]{2}[0-9]{3}[0-9]{11}"} : eintrag;
    }
    return tabelle;
}();
static_assert(istNachCodeSortiert(IBAN_LAENDERFORMATE_INTERNATIONAL_1), "binary search needs the codes in byte order");

inline constexpr std::array<LaenderEintrag, 40> IBAN_LAENDERFORMATE_INTERNATIONAL_2{{
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AE", "AE[0-9]{2}[0-9]{3}[0-9]{16}"},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}"},
    {"AZ", "AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}"},
    {"BA", "BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}"},
    {"BH", "BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}"},
    {"BR", "BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}"},
    {"BY", "BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"CR", "CR[0-9]{2}[0-9]{4}[0-9]{14}"},
    {"DO", "DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}"},
    {"FO", "FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GE", "GE[0-9]{2}[A-Z]{2}[0-9]{16}"},
    {"GL", "GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GT", "GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}"},
    {"IL", "IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}"},
    {"IQ", "IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}"},
    {"JO", "JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}"},
    {"KW", "KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}"},
    {"KZ", "KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LB", "LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}"},
    {"LC", "LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}"},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}"},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}"},
    {"MR", "MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}"},
    {"MU", "MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}"},
    {"PK", "PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"PS", "PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"QA", "QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"RS", "RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"SA", "SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}"},
    {"SC", "SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}"},
    {"ST", "ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"SV", "SV[0-9]{2}[A-Z]{4}[0-9]{20}"},
    {"TL", "TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}"},
    {"TN", "TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"TR", "TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}"},
    {"UA", "UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}"},
    {"VG", "VG[0-9]{2}[A-Z]{4}[0-9]{16}"},
    {"XK", "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}"},
}};
static_assert(istNachCodeSortiert(IBAN_LAENDERFORMATE_INTERNATIONAL_2), "binary search needs the codes in byte order");

} // namespace ravlinrules_52_0
