/*
 * Tests the shape with a pattern first and then rules out the month numbers that the pattern lets
 * through.
 */
#include "rules/verifier/DatumMMJJVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"

namespace ravlinrules_52_0 {
namespace {

const RegexPattern& muster()
{
    static const RegexPattern monatJahr("^[0-1][0-9]\\.[0-9]{2}$");
    return monatJahr;
}

} // namespace

int DatumMMJJVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole()) {
        return IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    }
    // The pattern admits months 00 to 19; this drops 00 and 13 to 19. The indexing relies on the
    // match above.
    if (wert.compare(0, 2, "00") == 0 || (wert[0] == '1' && wert[1] > '2')) {
        return IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
