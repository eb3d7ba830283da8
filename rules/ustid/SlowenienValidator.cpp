/*
 * Tests Slovenian VAT numbers by length, first digit and mod-11 check digit.
 */
#include "rules/ustid/SlowenienValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool SlowenienValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty() || d[0] == 0) {
        return false;
    }
    const int rest = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 0 would need the check value 11 and is refused; remainder 1 gives 10, written as
    // 0. 12345679 sums to 112, remainder 2, digit 9.
    return rest != 0 && d[7] == (rest == 1 ? 0 : 11 - rest);
}

} // namespace ravlinrules_52_0
