/*
 * Hands the value to the shared tax-number check with a pattern of its own and folds whatever
 * error id comes back into the single id of this type.
 */
#include "rules/verifier/BundessteuernummerVerifier.h"

#include "rules/RegexPattern.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/SteuernummerVerifier.h"

namespace ravlinrules_52_0 {
namespace {

// Without groups, so the check-digit procedure is asked with the Finanzamt number -1.
const RegexPattern& bundesMuster() {
    static const RegexPattern muster("91160[0-9]{8}");
    return muster;
}

} // namespace

int BundessteuernummerVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    const int id = SteuernummerVerifier::instance().pruefeSteuernummer(wert, defdaten, bundesMuster(), true);
    // Any id other than KEIN_FEHLER is replaced, so callers cannot tell the causes apart.
    return id == IFeldtypVordefiniertFehlerIds::KEIN_FEHLER ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
                                                            : IFeldtypVordefiniertFehlerIds::BUNDESSTEUERNUMMER_UNGUELTIG;
}

} // namespace ravlinrules_52_0
