/*
 * Recomputes the eighth digit from the first seven.
 */
#include "rules/ustid/FinnlandValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool FinnlandValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    const int rest = gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    // "20774740" sums to 187, remainder 0, check digit 0; remainder 1 would need a 10.
    return rest != 1 && d[7] == (rest == 0 ? 0 : 11 - rest);
}

} // namespace ravlinrules_52_0
