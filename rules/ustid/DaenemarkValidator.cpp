/*
 * Accepts eight digits by one weighted sum that includes the check digit.
 */
#include "rules/ustid/DaenemarkValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool DaenemarkValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    // "13127131" sums to 77 = 7 * 11.
    return !d.empty() && d[0] != 0 && gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

} // namespace ravlinrules_52_0
