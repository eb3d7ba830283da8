/*
 * Tests Romanian VAT numbers after bringing them to a uniform ten digits.
 */
#include "rules/ustid/RumaenienValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool RumaenienValidator::check(const std::string& nummer) const
{
    if (nummer.size() < 5 || nummer.size() > 10) {
        return false;
    }
    // Padding on the left keeps the weights aligned with the check digit: 12340 becomes
    // 0000012340, sum 34, 340 % 11 = 10, digit 0.
    const std::vector<int> d = ziffernVon(std::string(10 - nummer.size(), '0') + nummer);
    if (d.empty()) {
        return false;
    }
    const int rest = 10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return d[9] == (rest == 10 ? 0 : rest);
}

} // namespace ravlinrules_52_0
