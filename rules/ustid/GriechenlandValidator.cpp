/*
 * Recomputes the ninth digit using falling powers of two as weights.
 */
#include "rules/ustid/GriechenlandValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool GriechenlandValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    // "094144093" sums to 1554, remainder 3; remainder 10 becomes 0.
    return !d.empty() && d[8] == gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
}

} // namespace ravlinrules_52_0
