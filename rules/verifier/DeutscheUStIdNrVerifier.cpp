/*
 * Runs three tests, each with its own error id: length, digit pattern, then the check-digit
 * validator registered for "DE". The first failure decides the result, so "01234567" is reported
 * for its length and not for its leading zero.
 */
#include "rules/verifier/DeutscheUStIdNrVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/ustid/UstIdNrValidatorRegistry.h"

namespace ravlinrules_52_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

const RegexPattern& muster()
{
    static const RegexPattern neunZiffern("[1-9]{1}[0-9]{8}");
    return neunZiffern;
}

} // namespace

int DeutscheUStIdNrVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    // Bytes, not characters: a multi-byte character never makes nine digits anyway.
    if (wert.size() != 9) {
        return Ids::DEUTSCHE_USTIDNR_LAENGE;
    }
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole()) {
        return Ids::DEUTSCHE_USTIDNR_FORMAT;
    }
    // If the registry has no validator for "DE", the value is refused with the check-digit id
    // rather than accepted.
    const IUstIdNrValidator* deutschland = UstIdNrValidatorRegistry::instance().getValidator("DE");
    if (deutschland == nullptr || !deutschland->check(wert)) {
        return Ids::DEUTSCHE_USTIDNR_PRUEFZIFFER;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
