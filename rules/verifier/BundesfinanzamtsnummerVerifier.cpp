/*
 * Accepts a value at once when there is no tax-office data. Otherwise it tests the four-digit
 * shape and then looks the number up in that data, so a malformed value never reaches the lookup.
 */
#include "rules/verifier/BundesfinanzamtsnummerVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/IDefdatenSteuernummer.h"

namespace ravlinrules_52_0 {
namespace {

const RegexPattern& muster()
{
    static const RegexPattern vierZiffern("[0-9]{4}");
    return vierZiffern;
}

} // namespace

int BundesfinanzamtsnummerVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const
{
    if (defdaten == nullptr) {
        return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
    }
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole()) {
        return IFeldtypVordefiniertFehlerIds::BUNDESFINANZAMTSNUMMER_FORMAT;
    }
    // "0812" is built up as 0, 8, 81, 812, so a leading zero vanishes; four digits cannot overflow
    // an int.
    int finanzamt = 0;
    for (const char c : wert) {
        finanzamt = 10 * finanzamt + (c - '0');
    }
    return defdaten->finanzamtBekannt(finanzamt) ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
                                                 : IFeldtypVordefiniertFehlerIds::BUNDESFINANZAMTSNUMMER_UNBEKANNT;
}

} // namespace ravlinrules_52_0
