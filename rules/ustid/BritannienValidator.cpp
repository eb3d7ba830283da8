/*
 * Sorts numbers by length: five characters go to the authority check, while nine or twelve share
 * one weighted sum over the first nine digits. That sum picks the series, and the series decides
 * which seven-digit blocks are excluded.
 */
#include "rules/ustid/BritannienValidator.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

bool liegtIn(std::int64_t zahl, std::int64_t von, std::int64_t bis) { return zahl >= von && zahl <= bis; }

// "GD" and 000-499 (government departments) or "HA" and 500-999 (health authorities).
bool istBehoerde(const std::string& nummer)
{
    const std::optional<std::int64_t> zahl = ganzeZahl(nummer, 2, 3);
    if (!zahl) {
        return false;
    }
    const std::string praefix = nummer.substr(0, 2);
    return (praefix == "GD" && *zahl < 500) || (praefix == "HA" && liegtIn(*zahl, 500, 999));
}

} // namespace

BritannienValidator::BritannienValidator(std::string countryCode) : code(std::move(countryCode)) {}

bool BritannienValidator::check(const std::string& nummer) const
{
    if (nummer.size() == 5) {
        return istBehoerde(nummer);
    }
    if (nummer.size() != 9 && nummer.size() != 12) {
        return false;
    }
    if (nummer.size() == 12) {
        // The branch number only has to be numeric and not 000; it takes no part in the weighted
        // sum.
        const std::optional<std::int64_t> zweigstelle = ganzeZahl(nummer, 9, 3);
        if (!zweigstelle || *zweigstelle == 0) {
            return false;
        }
    }
    const std::vector<int> d = ziffernVon(nummer.substr(0, 9));
    // Nine zeros would give the sum 0, pass as old series and miss its excluded ranges, so they
    // are rejected here.
    if (d.empty() || *ganzeZahl(nummer, 0, 9) == 0) {
        return false;
    }
    // "123456782" gives 194 = 2 * 97, the old series; "100000132" gives 42, and 42 + 55 = 97, the
    // new one.
    const int summe = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    const std::int64_t c = *ganzeZahl(nummer, 0, 7);
    // The old series leaves out three ranges, the new series (plus 55) the numbers up to 1000000.
    if (summe % 97 == 0) {
        return !(liegtIn(c, 100000, 999999) || liegtIn(c, 9490001, 9700000) || liegtIn(c, 9990001, 9999999));
    }
    if ((summe + 55) % 97 == 0) {
        return !liegtIn(c, 1, 1000000);
    }
    return false;
}

} // namespace ravlinrules_52_0
