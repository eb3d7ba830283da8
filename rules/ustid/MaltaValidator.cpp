/*
 * Compares the last two digits with a value computed from the first six.
 */
#include "rules/ustid/MaltaValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool MaltaValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty() || *ganzeZahl(nummer, 0, 6) < 100001) {
        return false;
    }
    // "12345634" sums to 151, remainder 3, giving 34; remainder 0 gives 37, never 00.
    return 37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37 == *ganzeZahl(nummer, 6, 2);
}

} // namespace ravlinrules_52_0
