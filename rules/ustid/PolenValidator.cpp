/*
 * Accepts a Polish VAT number only after its length, its digits and its mod-11 check digit pass in
 * turn.
 */
#include "rules/ustid/PolenValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool PolenValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 10) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    // 5252199989 sums to 273, remainder 9, equal to its last digit.
    const int rest = gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return rest != 10 && d[9] == rest;
}

} // namespace ravlinrules_52_0
