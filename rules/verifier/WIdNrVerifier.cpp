/*
 * Accepts "DE" with nine digits, then leaves the check digit to the German VAT number validator,
 * so both kinds of number share one calculation.
 */
#include "rules/verifier/WIdNrVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/ustid/UstIdNrValidatorRegistry.h"

namespace ravlinrules_52_0 {
namespace {

const RegexPattern& muster()
{
    static const RegexPattern deUndNeunZiffern("DE[0-9]{9}");
    return deUndNeunZiffern;
}

} // namespace

int WIdNrVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole()) {
        return IFeldtypVordefiniertFehlerIds::WIDNR_FORMAT;
    }
    // Taken directly from the registry as a reference, so no null test is needed, unlike a look-up
    // by country.
    const IUstIdNrValidator& deutschland =
        UstIdNrValidatorRegistry::instance().getDeutschlandValidatorMitFuehrenderNull();
    // The shape check guarantees that exactly nine digits remain after "DE".
    return deutschland.check(wert.substr(2)) ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
                                             : IFeldtypVordefiniertFehlerIds::WIDNR_PRUEFZIFFER;
}

} // namespace ravlinrules_52_0
