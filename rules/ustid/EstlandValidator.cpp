/*
 * Recomputes the ninth digit from the eight before it.
 */
#include "rules/ustid/EstlandValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool EstlandValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty() || d[0] != 1 || d[1] != 0) {
        return false;
    }
    const int summe = gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7});
    // "100345636" sums to 84, giving 6; the outer % 10 turns 10 into 0.
    return d[8] == (10 - summe % 10) % 10;
}

} // namespace ravlinrules_52_0
