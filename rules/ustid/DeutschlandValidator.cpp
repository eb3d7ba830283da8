/*
 * Recomputes the ninth digit from the first eight; the flag set at construction affects only the
 * leading-zero test.
 */
#include "rules/ustid/DeutschlandValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

DeutschlandValidator::DeutschlandValidator(bool fuehrendeNullErlaubt) : fuehrendeNullErlaubt(fuehrendeNullErlaubt) {}

bool DeutschlandValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    // The emptiness test must come first, because d[0] needs an element.
    if (d.empty() || (d[0] == 0 && !fuehrendeNullErlaubt)) {
        return false;
    }
    return d[8] == iso7064Mod11_10(d, 8);
}

} // namespace ravlinrules_52_0
