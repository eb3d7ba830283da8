// The seventeen predefined field types: the type name a field carries (compared exactly) and the error
// key under which the catalogue holds the texts of the type's error ids.
#pragma once

#include <array>

namespace ravlinrules_52_0 {

struct VordefinierterTyp {
    const char* typName;
    const char* errorKey;
};

inline constexpr std::array<VordefinierterTyp, 17> VORDEFINIERTE_TYPEN{{
    {"BIC", "ungueltigeBIC"},
    {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer"},
    {"Bundessteuernummer", "ungueltigeBundessteuernummer"},
    {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
    {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
    {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
    {"EMail", "ungueltigeEmail"},
    {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen"},
    {"IBAN", "ungueltigeIBAN"},
    {"IBANinternational", "ungueltigeIBANinternational"},
    {"IDNr", "ungueltigeIDNummer"},
    {"Laenderkuerzel", "ungueltigesLaenderkuerzel"},
    {"Steuernummer", "ungueltigeSteuernummer"},
    {"StrafAktenzeichen", "ungueltigesStrafAktenzeichen"},
    {"UStIdNr", "ungueltigeUStIDNr"},
    {"WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer"},
    {"WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU"},
}};

// The key of a valid test identification number (id 705 of "IDNr").
inline constexpr const char* TEST_IDNUMMER_KEY = "testIDNummer";

} // namespace ravlinrules_52_0
