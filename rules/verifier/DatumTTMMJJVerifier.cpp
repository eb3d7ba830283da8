/*
 * A pattern fixes the shape, and text comparisons on day and month then decide whether the day
 * exists in that month.
 */
#include "rules/verifier/DatumTTMMJJVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"

namespace ravlinrules_52_0 {
namespace {

// A month is one of 30 days when its two-digit text occurs here.
constexpr const char* MONATE_MIT_30_TAGEN = "04,06,09,11";

const RegexPattern& muster()
{
    static const RegexPattern tagMonatJahr("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$");
    return tagMonatJahr;
}

// Needs a value that has matched the pattern, since it reads fixed positions up to index 7.
bool istUngueltig(const std::string& wert)
{
    const std::string tag = wert.substr(0, 2);
    const std::string monat = wert.substr(3, 2);
    const int jahr = 10 * (wert[6] - '0') + (wert[7] - '0');
    const bool schaltjahr = jahr % 4 == 0;
    const bool hat30Tage = std::string(MONATE_MIT_30_TAGEN).find(monat) != std::string::npos;
    const bool istFebruar = monat == "02";
    // Two-digit texts compare like numbers. Month 13 first counts as one with 31 days, and only
    // the last test rejects it; "30.02.24" fails because '3' > '2', leap year or not.
    return tag == "00" || (istFebruar && (tag[0] > '2' || (tag == "29" && !schaltjahr))) ||
           (hat30Tage && tag >= "31") || (!hat30Tage && !istFebruar && tag >= "32") || monat == "00" ||
           (monat[0] == '1' && monat[1] > '2');
}

} // namespace

int DatumTTMMJJVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole() || istUngueltig(wert)) {
        return IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
