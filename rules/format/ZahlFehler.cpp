// Error keys and catalogue ids of the number check's failures, one table row per failure.
#include "rules/format/ZahlFehler.h"

#include <cstddef>

#include "rules/errors/IFormaleFehlerConstants.h"

namespace ravlinrules_52_0 {

namespace {

// The id of one column: the first when a sign is allowed, else the second.
struct IdPaar {
    int mitVorzeichen;
    int ohneVorzeichen;

    int waehle(bool vorzeichenErlaubt) const { return vorzeichenErlaubt ? mitVorzeichen : ohneVorzeichen; }
};

// Stands in the plain-number column where the id follows from the decimal places (see formatId).
constexpr IdPaar NACH_FORMAT{-1, -1};
// Stands where the id follows from the places before and after the separator (see vorkommaId).
constexpr IdPaar NACH_VORKOMMASTELLEN{-2, -2};

struct FehlerZeile {
    ZahlFehler fehler;
    const char* key;
    IdPaar zahl;
    IdPaar mitCent;
    IdPaar ohneCent;
};

constexpr FehlerZeile TABELLE[] = {
    {ZahlFehler::MIT_PLUS, formaleFehlerKeys::zahlMitPlus, {8, 7}, {37, 36}, {25, 24}},
    {ZahlFehler::UNGUELTIGE_ZEICHEN, formaleFehlerKeys::zahlHatUngueltigeZeichen, NACH_FORMAT, {35, 34}, {23, 22}},
    {ZahlFehler::ZU_VIELE_STELLEN, formaleFehlerKeys::stelligkeitZuLang, {6, 6}, {6, 6}, {6, 6}},
    {ZahlFehler::NULL_MIT_VORZEICHEN, formaleFehlerKeys::zahlNullEnthaeltVorzeichen, {10, 10}, {38, 38}, {26, 26}},
    {ZahlFehler::MIT_VORZEICHEN, formaleFehlerKeys::zahlMitVorzeichen, {7, 7}, {36, 36}, {24, 24}},
    // Never reached by a plain number.
    {ZahlFehler::NULL_MIT_VORZEICHEN_BETRAG, formaleFehlerKeys::zahlIstNull, {15, 15}, {15, 15}, {15, 15}},
    {ZahlFehler::HAT_DEZIMALTRENNER, formaleFehlerKeys::zahlHatDezimalTrenner, {9, 9}, {34, 34}, {23, 22}},
    {ZahlFehler::OHNE_DEZIMALTRENNER, formaleFehlerKeys::zahlOhneDezimalTrenner, NACH_FORMAT, {35, 34}, {23, 22}},
    {ZahlFehler::FALSCHE_NACHKOMMASTELLEN,
     formaleFehlerKeys::zahlFalscheAnzahlNachkommastellen,
     NACH_FORMAT,
     {35, 34},
     {23, 22}},
    {ZahlFehler::ZU_VIELE_VORKOMMASTELLEN,
     formaleFehlerKeys::zahlZuvieleVorkommastellen,
     NACH_VORKOMMASTELLEN,
     {40, 39},
     {28, 27}},
    {ZahlFehler::IST_NULL, formaleFehlerKeys::zahlIstNull, {16, 15}, {16, 15}, {16, 15}},
    {ZahlFehler::FUEHRENDE_NULLEN, formaleFehlerKeys::zahlHatFuehrendeNullen, {17, 17}, {41, 41}, {29, 29}},
    {ZahlFehler::ZU_KURZ, formaleFehlerKeys::zahlZuKurz, {18, 18}, {42, 42}, {30, 30}},
    {ZahlFehler::ZU_LANG, formaleFehlerKeys::zahlZuLang, {19, 19}, {43, 43}, {31, 31}},
    {ZahlFehler::ZU_KLEIN, formaleFehlerKeys::zahlZuKlein, {20, 20}, {44, 44}, {32, 32}},
    {ZahlFehler::ZU_GROSS, formaleFehlerKeys::zahlZuGross, {21, 21}, {45, 45}, {33, 33}},
};

constexpr bool tabelleInReihenfolge()
{
    for (std::size_t i = 0; i < sizeof(TABELLE) / sizeof(TABELLE[0]); ++i) {
        if (static_cast<std::size_t>(TABELLE[i].fehler) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tabelleInReihenfolge(), "one row per failure, in the order of the enumeration");

const FehlerZeile& zeile(ZahlFehler fehler) { return TABELLE[static_cast<std::size_t>(fehler)]; }

// The message that describes the required format of a plain number.
int formatId(const ZahlFehlerSpalte& s)
{
    const int nk = s.nachkommastellen;
    const int nkBis = s.maxNachkommastellen;
    if (nk == 0 && (nkBis == 0 || nkBis == -1)) {
        return 1;
    }
    if (nkBis > 0 && nkBis != nk) {
        return 4;
    }
    if (nk > 0 && (nkBis == nk || nkBis == -1)) {
        return s.vorzeichenErlaubt ? 3 : 2;
    }
    return 5;
}

int vorkommaId(const ZahlFehlerSpalte& s)
{
    if (s.nachkommastellen != 0 || s.maxNachkommastellen > 0) {
        return s.vorzeichenErlaubt ? 12 : 11;
    }
    return s.vorzeichenErlaubt ? 14 : 13;
}

} // namespace

const char* getZahlFehlerKey(ZahlFehler fehler) { return zeile(fehler).key; }

int getZahlFehlerId(ZahlFehler fehler, const ZahlFehlerSpalte& spalte)
{
    const FehlerZeile& z = zeile(fehler);
    if (!spalte.istZahl) {
        // Money amounts with exactly two decimal places have their own texts.
        const IdPaar& paar = spalte.nachkommastellen == 2 ? z.mitCent : z.ohneCent;
        return paar.waehle(spalte.vorzeichenErlaubt);
    }
    if (z.zahl.mitVorzeichen == NACH_FORMAT.mitVorzeichen) {
        return formatId(spalte);
    }
    if (z.zahl.mitVorzeichen == NACH_VORKOMMASTELLEN.mitVorzeichen) {
        return vorkommaId(spalte);
    }
    return z.zahl.waehle(spalte.vorzeichenErlaubt);
}

} // namespace ravlinrules_52_0
