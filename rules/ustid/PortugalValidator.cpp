/*
 * Tests Portuguese VAT numbers by length, digits and a mod-11 check digit.
 */
#include "rules/ustid/PortugalValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool PortugalValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    const int rest = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainders 0 and 1 would give 11 and 10, so both become 0; 123456789 sums to 156, remainder
    // 2, digit 9.
    return d[8] == (rest < 2 ? 0 : 11 - rest);
}

} // namespace ravlinrules_52_0
