/*
 * The pattern splits the value and settles the range of the distinguishing number by itself; the
 * German VAT number validator then tests the nine digits before the hyphen.
 */
#include "rules/verifier/WIdNrUVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/ustid/UstIdNrValidatorRegistry.h"

namespace ravlinrules_52_0 {
namespace {

// Group 1 the number, group 2 the distinguishing number 00001 to 99999.
const RegexPattern& muster()
{
    // Each alternative fixes the count of leading zeros before a non-zero digit: "00042" matches
    // the second, "00000" none.
    static const RegexPattern mitUnterscheidungsnummer(
        "(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})");
    return mitUnterscheidungsnummer;
}

} // namespace

int WIdNrUVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole()) {
        return IFeldtypVordefiniertFehlerIds::WIDNRU_FORMAT;
    }
    const IUstIdNrValidator& deutschland =
        UstIdNrValidatorRegistry::instance().getDeutschlandValidatorMitFuehrenderNull();
    // The validator gets the digits without "DE", "136695976" for "DE136695976-00001".
    return deutschland.check(match.group(1).substr(2)) ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
                                                       : IFeldtypVordefiniertFehlerIds::WIDNRU_PRUEFZIFFER;
}

} // namespace ravlinrules_52_0
