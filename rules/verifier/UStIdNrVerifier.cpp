/*
 * Tests shape, length, characters and national rule in that order and returns the id of the first
 * failure. The later steps rely on the shape check: it guarantees the two leading letters that
 * select the country's validator.
 */
#include "rules/verifier/UStIdNrVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/ustid/UstIdNrValidatorRegistry.h"

namespace ravlinrules_52_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// Two capital letters, then letters, digits, '+' and '*'; only Dutch numbers may keep the last two.
const RegexPattern& muster()
{
    static const RegexPattern ustIdNr("[A-Z]{2}[a-zA-Z0-9\\+\\*]*");
    return ustIdNr;
}

// The lengths count only the part after the two letters: "DE13669597" leaves 8 characters, one
// short of the German length.
constexpr std::size_t DEUTSCHE_LAENGE = 9;
constexpr std::size_t MIN_LAENGE = 5;
constexpr std::size_t MAX_LAENGE = 12;

} // namespace

int UStIdNrVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    RegexMatch form(muster(), wert);
    if (!form.matchesWhole()) {
        return Ids::USTIDNR_FORMAT;
    }
    // The pattern also accepts two letters alone; the number part is then empty and fails the
    // length test.
    const std::string land = wert.substr(0, 2);
    const std::string nummer = wert.substr(2);
    if (land == "DE") {
        if (nummer.size() != DEUTSCHE_LAENGE) {
            return Ids::USTIDNR_DEUTSCH_LAENGE;
        }
    } else if (nummer.size() < MIN_LAENGE) {
        return Ids::USTIDNR_ZU_KURZ;
    } else if (nummer.size() > MAX_LAENGE) {
        return Ids::USTIDNR_ZU_LANG;
    }
    // Null for a country without a validator, so the pointer is tested before use below and such a
    // country gets the same id as a failed national check.
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::instance().getValidator(land);
    // After the shape, "[A-Z]{2}[a-zA-Z0-9]*" fails exactly for a number with '+' or '*'.
    if (land != "NL" && nummer.find_first_of("+*") != std::string::npos) {
        return Ids::USTIDNR_NATIONAL_UNGUELTIG;
    }
    if (validator == nullptr || !validator->check(nummer)) {
        return Ids::USTIDNR_NATIONAL_UNGUELTIG;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
