/*
 * Narrows the value down in four steps: general shape, known country, that country's own format
 * and the modulo 97 check. Each step has its own error id, and the first failure decides the
 * result.
 */
#include "rules/verifier/IBANVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/IbanLaenderformate.h"
#include "rules/verifier/IbanPruefung.h"
#include "rules/verifier/KompilierteLaenderformate.h"

namespace ravlinrules_52_0 {

namespace {

// Group 1 is the country code; letters of either case pass the shape.
constexpr const char* IBAN_FORM = "([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}";

} // namespace

int IBANVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    using Ids = IFeldtypVordefiniertFehlerIds;
    static const RegexPattern form(IBAN_FORM);
    // Built on the first call and shared by later ones, so the country formats are not set up
    // again for each value.
    static const KompilierteLaenderformate laenderformate(IBAN_LAENDERFORMATE);

    RegexMatch match(form, wert);
    // The shape admits 5 to 34 characters; group 1 is read only after it has matched.
    if (!match.matchesWhole()) {
        return Ids::IBAN_FORMAT;
    }
    const std::string land = match.group(1);
    const RegexPattern* laenderformat = laenderformate.muster(land);
    if (laenderformat == nullptr) {
        return Ids::IBAN_LAND;
    }
    if (!erfuelltLaenderformat(*laenderformat, land, wert)) {
        return Ids::IBAN_LAENDERFORMAT;
    }
    if (!pruefeIbanModulo97(wert, 4)) {
        return Ids::IBAN_PRUEFZIFFER;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
