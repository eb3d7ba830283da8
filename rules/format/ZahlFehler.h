// The failures of the number check, in the order the check tests them, with the error key and the catalogue id
// that each reports. The id depends on the kind of number (plain, money with or without cents), on whether a sign
// is allowed and on the decimal places.
#pragma once

namespace ravlinrules_52_0 {

enum class ZahlFehler {
    MIT_PLUS,                   // a leading '+'
    UNGUELTIGE_ZEICHEN,         // not digits with an optional '-' and decimal part
    ZU_VIELE_STELLEN,           // more than 15 digits
    NULL_MIT_VORZEICHEN,        // -0 where sign and zero are allowed
    MIT_VORZEICHEN,             // a '-' where no sign is allowed
    NULL_MIT_VORZEICHEN_BETRAG, // -0 as a money amount that allows neither sign nor zero
    HAT_DEZIMALTRENNER,
    OHNE_DEZIMALTRENNER,
    FALSCHE_NACHKOMMASTELLEN,
    ZU_VIELE_VORKOMMASTELLEN,
    IST_NULL,
    FUEHRENDE_NULLEN,
    ZU_KURZ,
    ZU_LANG,
    ZU_KLEIN,
    ZU_GROSS,
};

// What of a number format decides the catalogue id of a failure.
struct ZahlFehlerSpalte {
    bool istZahl; // a plain number, not a money amount
    bool vorzeichenErlaubt;
    int nachkommastellen; // as the check uses it: 0 when only a maximum is given
    int maxNachkommastellen;
};

// The error key the failure is reported with.
const char* getZahlFehlerKey(ZahlFehler fehler);

// The catalogue id of the failure's message.
int getZahlFehlerId(ZahlFehler fehler, const ZahlFehlerSpalte& spalte);

} // namespace ravlinrules_52_0
