/*
 * Tests Hungarian VAT numbers by length, digits and a weighted mod-10 check digit.
 */
#include "rules/ustid/UngarnValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool UngarnValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    const int summe = gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3});
    // 12345676 sums to 144, so the digit is 6; the outer modulo turns 10 into 0.
    return d[7] == (10 - summe % 10) % 10;
}

} // namespace ravlinrules_52_0
