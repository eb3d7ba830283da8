/*
 * Checks file references in their data form and converts between that and the display form. The
 * Land number, read from the leading digits, selects a layout from the tables, and the layout
 * decides length, fifth digit and check-digit procedure. Converting to the display form runs the
 * full check first. Converting to the data form tests only abbreviation, mask and Land digits, so
 * its result may still fail check.
 */
#include "rules/verifier/EWAzVerifier.h"

#include <stdexcept>
#include <vector>

#include "rules/RegexMatch.h"
#include "rules/ToString.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/errors/UtilFehlerLookup.h"
#include "rules/verifier/EWAzTabellen.h"
#include "rules/verifier/IDefdatenSteuernummer.h"
#include "rules/verifier/SteuernummerVerifier.h"
#include "rules/verifier/Ziffernfunktionen.h"

namespace ravlinrules_52_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

constexpr const char* UNGUELTIGES_AKTENZEICHEN = "Sie haben ein ungültiges Aktenzeichen angegeben.";
constexpr const char* NUR_GUELTIGE_KONVERTIEREN = "Konvertiere nur gültige Aktenzeichen. ";
constexpr const char* ERROR_KEY = "ungueltigesEinheitswertAktenzeichen";
constexpr const char* TRENNZEICHEN = " /.-";
constexpr int LAND_NW = 5;
constexpr int LAND_SH = 21;

const RegexPattern& aktenzeichenMuster() {
    // Admits 13 to 19 digits in all; the exact length comes from the layout of the Land.
    static const RegexPattern muster("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}");
    return muster;
}

void pruefeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
}

int ziffer(char c) {
    return c - '0';
}

// Needs a text of digits only. Callers pass at most four, so the int cannot overflow.
int zahl(const std::string& ziffern) {
    int ergebnis = 0;
    for (const char c : ziffern) {
        ergebnis = ergebnis * 10 + ziffer(c);
    }
    return ergebnis;
}

// The value matches the file-reference pattern, so every character is a digit.
bool formPasst(const std::string& wert, int landNummer, const EWAzLand& land) {
    if (!RegexMatch(aktenzeichenMuster(), wert).matchesWhole() ||
        wert.size() != static_cast<std::size_t>(land.laengeMinusEins) + 1) {
        return false;
    }
    if (landNummer == LAND_SH) {
        // For this Land the sixth to eighth digits must lie between 001 and 898.
        const int stellen6bis8 = zahl(wert.substr(5, 3));
        if (stellen6bis8 < 1 || stellen6bis8 > 898) {
            return false;
        }
    }
    // For Land 5 the ninth digit must be 1 or 3; the length test above makes index 8 readable.
    return landNummer != LAND_NW || wert[8] == '1' || wert[8] == '3';
}

bool pruefzifferStimmt(const std::string& wert, int pruefTyp) {
    // Leaving out the fifth digit lines the digits up with the weights; the last digit stays
    // unweighted, as the check digit.
    const std::string rest = wert.substr(0, 4) + wert.substr(5);
    const std::vector<int>& gewichte = ewazGewichte(pruefTyp);
    long long summe = 0;
    for (std::size_t i = 0; i < gewichte.size(); ++i) {
        const long long produkt = static_cast<long long>(ziffer(rest[i])) * gewichte[i];
        summe += pruefTyp == 1 ? quersumme(produkt) : produkt;
    }
    const int pruefziffer = ziffer(rest.back());
    // A sum of 47 expects 7, but 3 for type 1. There the outer % 10 turns 10 into 0 when the sum
    // ends in 0.
    const int erwartet = pruefTyp == 1 ? static_cast<int>((10 - summe % 10) % 10) : static_cast<int>(summe % 10);
    return pruefziffer == erwartet;
}

std::string ohneTrennzeichen(const std::string& text) {
    std::string ziffern;
    for (const char c : text) {
        if (std::string(TRENNZEICHEN).find(c) == std::string::npos) {
            ziffern += c;
        }
    }
    return ziffern;
}

} // namespace

int EWAzVerifier::ermittleLandNummer(const std::string& wert) {
    // Lands 5 and 9 have one-digit numbers, so "5101" gives 5 and "9102" gives 9, while "2812"
    // gives 28.
    if (!wert.empty() && wert[0] == '5') {
        return 5;
    }
    if (!wert.empty() && wert[0] == '9') {
        return 9;
    }
    if (wert.size() < 2 || wert[0] < '0' || wert[0] > '9' || wert[1] < '0' || wert[1] > '9') {
        return -1;
    }
    return zahl(wert.substr(0, 2));
}

int EWAzVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const int landNummer = ermittleLandNummer(wert);
    // Must come before ewazLand, which throws for a number that belongs to no Land.
    if (landNummer < 0 || getLandKuerzel(landNummer).empty()) {
        return Ids::EWAZ_FORMAT;
    }
    const EWAzLand& land = ewazLand(landNummer);
    if (!formPasst(wert, landNummer, land)) {
        return Ids::EWAZ_FORMAT;
    }
    const int finanzamt = zahl(wert.substr(0, 4));
    // 2812 / 100 gives the prefix 28. The tax-office data is asked only when the built-in set
    // lacks the number.
    if (ewazFinanzaemter(finanzamt / 100).count(finanzamt) == 0 && !defdaten->finanzamtBekanntEWAz(finanzamt)) {
        return Ids::EWAZ_FINANZAMT_UNBEKANNT;
    }
    // The pattern admits 0, 4 and 5 here, so only these can give this id; another digit has
    // already given the format id.
    if (ziffer(wert[4]) != land.fuenfteStelle) {
        return Ids::EWAZ_FUENFTE_STELLE;
    }
    if (land.pruefTyp == 3) {
        const int id = SteuernummerVerifier::instance().pruefeSteuernummer(
            wert, defdaten, SteuernummerVerifier::datenformMuster(), true);
        return id == Ids::KEIN_FEHLER ? Ids::KEIN_FEHLER : Ids::EWAZ_PRUEFZIFFER;
    }
    return pruefzifferStimmt(wert, land.pruefTyp) ? Ids::KEIN_FEHLER : Ids::EWAZ_PRUEFZIFFER;
}

std::pair<std::string, std::string> EWAzVerifier::convertToDataForm(const std::string& wert,
                                                                    const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const std::pair<std::string, std::string> ungueltig{wert, UNGUELTIGES_AKTENZEICHEN};
    const std::size_t at = wert.find('@');
    const std::string kuerzel = at == std::string::npos ? wert : wert.substr(at + 1);
    const auto& kuerzelMap = landKuerzelMap();
    const auto eintrag = kuerzelMap.find(kuerzel);
    // Without an '@', at + 1 wraps around to 0, so the first test refuses an empty value as well
    // as one ending in '@'.
    if (at + 1 == wert.size() || eintrag == kuerzelMap.end() || !defdaten->kuerzelGueltig(kuerzel)) {
        return ungueltig;
    }
    const int landNummer = eintrag->second;
    const EWAzLand& land = ewazLand(landNummer);
    if (!RegexMatch(land.maske, wert).matchesWhole()) {
        return ungueltig;
    }
    const std::string ziffern = ohneTrennzeichen(wert.substr(0, at));
    const std::size_t n = static_cast<std::size_t>(land.finanzamtStellen);
    const std::string landText = toString(landNummer);
    // For Land 30 the display digits "046" become "3" + "046" = "3046". The digits "146" would
    // give "3146", which does not begin with "30" and is refused.
    const std::string finanzamt = landText.substr(0, 4 - n) + ziffern.substr(0, n);
    if (finanzamt.compare(0, landText.size(), landText) != 0) {
        return ungueltig;
    }
    return {finanzamt + toString(land.fuenfteStelle) + ziffern.substr(n), ""};
}

std::pair<std::string, std::string> EWAzVerifier::convertToDisplayForm(const std::string& wert,
                                                                       const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    // An empty catalogue text is taken to mean that check found no error.
    const std::string fehler = UtilFehlerLookup().getText(ERROR_KEY, check(wert, defdaten));
    if (!fehler.empty()) {
        return {wert, NUR_GUELTIGE_KONVERTIEREN + fehler};
    }
    const int landNummer = ermittleLandNummer(wert);
    const std::size_t n = static_cast<std::size_t>(ewazLand(landNummer).finanzamtStellen);
    // For Land 9, "9181" is shortened to "181", the fifth digit is dropped and "@BY" is appended.
    // Separators are not put back.
    return {wert.substr(4 - n, n) + wert.substr(5) + "@" + getLandKuerzel(landNummer), ""};
}

} // namespace ravlinrules_52_0
