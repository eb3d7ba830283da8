/*
 * Checks 13-digit tax numbers and converts them to and from the display form of their Land. check
 * and pruefeSteuernummer differ in the pattern and in who looks up the Finanzamt; both then hand
 * the matched value to one shared routine, which stops at the first failed rule. The conversions
 * take the layout from the LandRecord: the way to the data form tests only layout and prefix,
 * while the way back first demands a number that check accepts. Compiled display patterns are kept
 * in the object and guarded by a mutex.
 */
#include "rules/verifier/SteuernummerVerifier.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "rules/RegexMatch.h"
#include "rules/ToString.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/IDefdatenSteuernummer.h"
#include "rules/verifier/LandRecord.h"
#include "rules/verifier/Pruefziffernberechnung.h"
#include "rules/verifier/Pruefziffernverfahren.h"
#include "util/FromString.h"

namespace ravlinrules_52_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

constexpr const char* UNGUELTIGE_STEUERNUMMER =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
constexpr const char* NUR_GUELTIGE_KONVERTIEREN = "Konvertiere nur gültige Steuernummmern.";
constexpr const char* KEINE_DEFDATEN = "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
                                       "defdatenSteuernummer! (IMetafeld::convert)";
// One factor for each digit in front of the check digit, which is the thirteenth.
constexpr std::size_t ANZAHL_FAKTOREN = 12;

// Any 13 digits, without the fixed 0 of the data form in fifth place; it serves values that were
// matched by a caller's own pattern.
const RegexPattern& landMuster() {
    static const RegexPattern muster("([0-9]{2})[0-9]{11}");
    return muster;
}

// The substring from `pos` of at most `anzahl` characters; counts outside the text are cut to it, so that
// record lengths from outside data never read past the value.
std::string teil(const std::string& text, int pos, int anzahl) {
    // substr raises std::out_of_range for a start beyond the end, so the start is cut to the size
    // and such a request gives "".
    const std::size_t anfang = std::min<std::size_t>(static_cast<std::size_t>(std::max(pos, 0)), text.size());
    return text.substr(anfang, static_cast<std::size_t>(std::max(anzahl, 0)));
}

// The number written by a text of one to nine ASCII digits; `sonst` for any other text.
int ziffernZahl(const std::string& text, int sonst) {
    // Nine digits reach at most 999999999, which fits a 32-bit int; ten might not.
    if (text.empty() || text.size() > 9) {
        return sonst;
    }
    int zahl = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return sonst;
        }
        zahl = zahl * 10 + (c - '0');
    }
    return zahl;
}

// A digit count from a record, cut to the length of the data form so that arithmetic on it cannot overflow.
int stellen(int anzahl) {
    return std::min(std::max(anzahl, 0), 13);
}

const LandRecord& landRecord(const IDefdatenSteuernummer& defdaten, int landPraefix) {
    const LandRecord* record = defdaten.land(landPraefix);
    // The exception raised here passes through the checks to their caller, whereas
    // convertToDataForm catches it and reports the value as invalid.
    if (record == nullptr) {
        throw std::runtime_error("Die Steuernummer-Stammdaten enthalten keinen Datensatz fuer das Land " +
                                 toString(landPraefix));
    }
    return *record;
}

bool trifftNegativmuster(const std::string& wert, const IDefdatenSteuernummer& defdaten, int landPraefix) {
    for (const IDefdatenSteuernummer::Negativmuster& eintrag : defdaten.negativmuster(landPraefix)) {
        // Not cached: the texts come from the caller's data.
        const RegexPattern muster = [&eintrag] {
            // The lambda lets the constant pattern be initialised inside a try block, so that the
            // error can name the text that did not compile.
            try {
                return RegexPattern(eintrag.first);
            } catch (const std::runtime_error&) {
                throw std::runtime_error("Das Negativmuster \"" + eintrag.first + "\" hat eine ungueltige Syntax.");
            }
        }();
        if (RegexMatch(muster, wert).matchesWhole()) {
            return true;
        }
    }
    return false;
}

bool pruefzifferStimmt(const std::string& wert, const Pruefziffernverfahren& verfahren) {
    const std::vector<int> faktoren = verfahren.faktoren();
    // Tested before any procedure runs: they weight as many digits as there are factors, and a
    // thirteenth factor would take the check digit into the sum.
    if (faktoren.size() != ANZAHL_FAKTOREN) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    // Index 12 exists because landPraefixVon has by now accepted the value, which it does only for
    // 13 digits.
    const int pruefziffer = wert[12] - '0';
    const std::string name = verfahren.bezeichnung();
    if (name == "11er-Verfahren") {
        return pruefeElferVerfahren(wert, pruefziffer, faktoren);
    }
    if (name == "2er-Verfahren") {
        return pruefeZweierVerfahren(wert, pruefziffer, faktoren, verfahren.summanden());
    }
    if (name == "modifiziertes 11er-Verfahren") {
        return pruefeModifiziertesElferVerfahren(wert, pruefziffer, faktoren);
    }
    if (name == "11er-Verfahren-NRW") {
        return pruefeElferVerfahrenNRW(wert, pruefziffer, faktoren);
    }
    // A name other than these four ends as a wrong check digit, not as an exception.
    return false;
}

// The Land prefix of a value that the Land-check pattern matches as a whole, else -1. A value of the data
// form always matches it, with the first two digits as its group, so it needs no second match.
int landPraefixVon(const std::string& wert, bool istDatenform) {
    if (istDatenform) {
        return ziffernZahl(wert.substr(0, 2), -1);
    }
    RegexMatch landMatch(landMuster(), wert);
    return landMatch.matchesWhole() ? ziffernZahl(landMatch.group(1), -1) : -1;
}

// The rest of the shared check, for a value that matched the caller's pattern as a whole.
int pruefeGetroffeneSteuernummer(const std::string& wert, const IDefdatenSteuernummer& defdaten,
                                 const RegexMatch& match, bool istDatenform, bool finanzamtBekannt) {
    // The first two groups joined: "28" and "93" give 2893. The number is only passed on to the
    // choice of the procedure; whether the Finanzamt exists was decided by the caller.
    const int finanzamt = ziffernZahl(match.group(1) + match.group(2), -1);
    if (!finanzamtBekannt) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    const int landPraefix = landPraefixVon(wert, istDatenform);
    if (landPraefix < 0) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    const LandRecord& record = landRecord(defdaten, landPraefix);
    // The Bezirk starts at index 5, behind Land, Finanzamt and the fixed 0: with three digits
    // "2893081508152" gives 815. A record with no Bezirk digits yields an empty text, thus 0, and
    // is rejected like "000".
    const int bezirk = ziffernZahl(teil(wert, 5, record.bezirkStellen()), 0);
    if (bezirk == 0) {
        return Ids::STEUERNUMMER_BEZIRK_NULL;
    }
    if (trifftNegativmuster(wert, defdaten, landPraefix)) {
        return Ids::STEUERNUMMER_NEGATIVMUSTER;
    }
    // Asked for only after the cheaper rules have passed, since the choice may depend on Land,
    // Finanzamt and Bezirk together.
    const Pruefziffernverfahren* verfahren = defdaten.verfahren(landPraefix, finanzamt, bezirk);
    if (verfahren == nullptr) {
        throw std::runtime_error(
            "Die Steuernummer-Stammdaten enthalten kein Pruefziffernverfahren fuer die Steuernummer " + wert);
    }
    return pruefzifferStimmt(wert, *verfahren) ? Ids::KEIN_FEHLER : Ids::STEUERNUMMER_PRUEFZIFFER;
}

} // namespace

// Fills the Finanzamt digits up to four with the leading digits of the Land prefix. For prefix 28,
// "93" with two digits becomes "2893", and "893" with three digits becomes "2" + "893", the same
// number. With four digits nothing is added.
std::string SteuernummerVerifier::baueFinanzamtNummer(int landPraefix, const std::string& finanzamtZiffern,
                                                      int finanzamtStellen) {
    return teil(toString(landPraefix), 0, 4 - stellen(finanzamtStellen)) + finanzamtZiffern;
}

const SteuernummerVerifier& SteuernummerVerifier::instance() {
    static const SteuernummerVerifier verifier;
    return verifier;
}

// Must return the same object on each call, because pruefeSteuernummer recognises the data form by
// the address of this pattern.
const RegexPattern& SteuernummerVerifier::datenformMuster() {
    static const RegexPattern muster("([0-9]{2})([0-9]{2})0[0-9]{8}");
    return muster;
}

int SteuernummerVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    RegexMatch match(datenformMuster(), wert);
    if (!match.matchesWhole()) {
        return Ids::STEUERNUMMER_FORMAT;
    }
    // Comes after the pattern, so the shape is tested even without tax-office data;
    // pruefeSteuernummer, in contrast, accepts every value then.
    if (defdaten == nullptr) {
        return Ids::KEIN_FEHLER;
    }
    const bool bekannt = defdaten->finanzamtBekannt(ziffernZahl(wert.substr(0, 4), -1));
    // The value already matched the data-form pattern; matching it again would give the same groups.
    return pruefeGetroffeneSteuernummer(wert, *defdaten, match, true, bekannt);
}

int SteuernummerVerifier::pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                                             const RegexPattern& muster, bool finanzamtBekannt) const {
    if (defdaten == nullptr) {
        return Ids::KEIN_FEHLER;
    }
    RegexMatch match(muster, wert);
    if (!match.matchesWhole()) {
        return Ids::STEUERNUMMER_FORMAT;
    }
    // Compares addresses, not pattern texts: a separately compiled copy of the data-form pattern
    // would merely take the extra match in landPraefixVon.
    return pruefeGetroffeneSteuernummer(wert, *defdaten, match, &muster == &datenformMuster(), finanzamtBekannt);
}

// Groups 1 to 5 are Finanzamt, Bezirk, third group, check digit and Land prefix; convertToDataForm
// relies on this order. The finished text is also the cache key, so records with equal layouts
// share one pattern.
const RegexPattern& SteuernummerVerifier::getAnzeigeMuster(const LandRecord& record) const {
    const std::string text = record.praefix() + "([0-9]{" + toString(record.finanzamtStellen()) + "})" +
                             record.trenner1() + "([0-9]{" + toString(record.bezirkStellen()) + "})" +
                             record.trenner2() + "([0-9]{" + toString(record.dritteGruppeStellen()) + "})" +
                             record.suffix() + "([0-9]{1})@([0-9]{2})";
    // Released by the guard also when the pattern does not compile.
    const std::lock_guard<std::mutex> lock(musterMutex);
    auto it = anzeigeMuster.find(text);
    if (it == anzeigeMuster.end()) {
        it = anzeigeMuster.emplace(text, RegexPattern(text)).first;
    }
    // The caller uses this reference after the lock is released, so entries must stay in place and
    // must not be erased while the verifier is in use.
    return it->second;
}

std::string SteuernummerVerifier::fehlertext(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    const int id = check(wert, defdaten);
    // The range test needs the ids of this type to lie together, with the format error lowest and
    // the check-digit error highest.
    return id >= Ids::STEUERNUMMER_FORMAT && id <= Ids::STEUERNUMMER_PRUEFZIFFER ? UNGUELTIGE_STEUERNUMMER : "";
}

// Expects the display form, '@' and the two-digit Land prefix. Null data or a missing '@' raises
// an exception; later failures return the unchanged value with an error text. The result has not
// been through check, so its check digit may still be wrong.
std::pair<std::string, std::string> SteuernummerVerifier::convertToDataForm(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(KEINE_DEFDATEN);
    }
    const std::size_t at = wert.find('@');
    if (at == std::string::npos) {
        throw std::runtime_error("Der uebergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    const std::pair<std::string, std::string> ungueltig{wert, UNGUELTIGE_STEUERNUMMER};
    if (at + 1 == wert.size()) {
        return ungueltig;
    }
    const std::string landText = wert.substr(at + 1);
    int landPraefix = 0;
    try {
        landPraefix = tovi::util::toInt(landText);
    } catch (const std::exception&) {
        return ungueltig;
    }
    // An unknown Land or a layout that does not compile raises std::runtime_error and is reported
    // here like a mistyped number.
    try {
        const LandRecord& record = landRecord(*defdaten, landPraefix);
        const RegexPattern& muster = getAnzeigeMuster(record);
        RegexMatch match(muster, wert);
        if (!match.matchesWhole()) {
            return ungueltig;
        }
        const std::string finanzamt = baueFinanzamtNummer(landPraefix, match.group(1), record.finanzamtStellen());
        // Matters when the user types part of the prefix: with "@28" and three Finanzamt digits,
        // "793" becomes "2793", which does not begin with "28" and is rejected.
        if (finanzamt.size() < 2 || finanzamt.compare(0, 2, landText) != 0) {
            return ungueltig;
        }
        // "93/815/08152@28" gives "2893" + "0" + "815" + "0815" + "2", that is "2893081508152",
        // when the layout has 2, 3 and 4 digits and "/" as both separators.
        return {finanzamt + "0" + match.group(2) + match.group(3) + match.group(4), ""};
    } catch (const std::runtime_error&) {
        return ungueltig;
    }
}

std::pair<std::string, std::string> SteuernummerVerifier::convertToDisplayForm(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(KEINE_DEFDATEN);
    }
    // Has to come before the slicing below, which relies on the 13 digits of a valid data form.
    const std::string fehler = fehlertext(wert, defdaten);
    if (!fehler.empty() && fehler != "null") {
        return {wert, NUR_GUELTIGE_KONVERTIEREN};
    }
    const std::string landText = wert.substr(0, 2);
    const LandRecord& record = landRecord(*defdaten, ziffernZahl(landText, -1));
    // The limit of 4 keeps the start 4 - finanzamtStellen from going negative. The display form
    // shows the last digits of the four: two of "2893" are "93", three are "893".
    const int finanzamtStellen = std::min(stellen(record.finanzamtStellen()), 4);
    const int bezirkStellen = stellen(record.bezirkStellen());
    const int dritteGruppeStellen = stellen(record.dritteGruppeStellen());
    const std::string finanzamt = teil(wert, 4 - finanzamtStellen, finanzamtStellen);
    const std::string bezirk = teil(wert, 5, bezirkStellen);
    const std::string dritteGruppe = teil(wert, 5 + bezirkStellen, dritteGruppeStellen);
    // Takes all that is left behind the third group; 13 is merely an upper limit that teil cuts.
    // With 3 and 4 digits the start is 12, the check digit alone.
    const std::string pruefziffer = teil(wert, 5 + bezirkStellen + dritteGruppeStellen, 13);
    return {record.praefix() + finanzamt + record.trenner1() + bezirk + record.trenner2() + dritteGruppe +
                record.suffix() + pruefziffer + "@" + landText,
            ""};
}

} // namespace ravlinrules_52_0
