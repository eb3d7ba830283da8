/*
 * Checks an IBAN from the general to the specific and returns at the first failure: its shape,
 * then the format of its country if one of the two tables lists it, then the check digits. The
 * patterns are compiled on the first call and shared by later ones.
 */
#include "rules/verifier/IBANinternationalVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/IbanLaenderformateInternational.h"
#include "rules/verifier/IbanPruefung.h"
#include "rules/verifier/KompilierteLaenderformate.h"

namespace ravlinrules_52_0 {

namespace {

// Group 1 is the country code, upper case only.
constexpr const char* IBAN_INTERNATIONAL_FORM = "([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}";

} // namespace

int IBANinternationalVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    using Ids = IFeldtypVordefiniertFehlerIds;
    static const RegexPattern form(IBAN_INTERNATIONAL_FORM);
    static const KompilierteLaenderformate ersteTabelle(IBAN_LAENDERFORMATE_INTERNATIONAL_1);
    static const KompilierteLaenderformate zweiteTabelle(IBAN_LAENDERFORMATE_INTERNATIONAL_2);

    RegexMatch match(form, wert);
    if (!match.matchesWhole()) {
        return Ids::IBANINTERNATIONAL_FORMAT;
    }
    const std::string land = match.group(1);
    const RegexPattern* laenderformat = ersteTabelle.muster(land);
    if (laenderformat == nullptr) {
        laenderformat = zweiteTabelle.muster(land);
    }
    // A null pattern means a country in neither table, so "ZZ40ZORB4711" skips this test.
    if (laenderformat != nullptr && !erfuelltLaenderformat(*laenderformat, land, wert)) {
        return Ids::IBANINTERNATIONAL_LAENDERFORMAT;
    }
    // The shift of 4 reads the country code and check digits last: "DE31" followed by the account
    // part is taken as the account part followed by "DE31".
    if (!pruefeIbanModulo97(wert, 4)) {
        return Ids::IBANINTERNATIONAL_PRUEFZIFFER;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
