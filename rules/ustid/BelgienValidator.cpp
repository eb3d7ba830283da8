/*
 * Checks ten digits by recomputing the last two from the first eight.
 */
#include "rules/ustid/BelgienValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool BelgienValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 10) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty() || d[0] > 1) {
        return false;
    }
    // For "0403344707", 4033447 % 97 is 90 and 97 - 90 gives 07; remainder 0 gives 97, never 00.
    const std::int64_t a = *ganzeZahl(nummer, 0, 8);
    const std::int64_t b = *ganzeZahl(nummer, 8, 2);
    return b == 97 - a % 97;
}

} // namespace ravlinrules_52_0
