/*
 * Passes the abbreviation to the tax-office data and turns its answer into an error id; the null
 * test stands first so that missing data is never dereferenced.
 */
#include "rules/verifier/LaenderkuerzelVerifier.h"

#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/IDefdatenSteuernummer.h"

namespace ravlinrules_52_0 {

int LaenderkuerzelVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const
{
    if (defdaten == nullptr || defdaten->kuerzelGueltig(wert)) {
        return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
    }
    return IFeldtypVordefiniertFehlerIds::LAENDERKUERZEL_UNGUELTIG;
}

} // namespace ravlinrules_52_0
