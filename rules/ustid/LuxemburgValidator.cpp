/*
 * Compares the last two digits with a remainder of the first six.
 */
#include "rules/ustid/LuxemburgValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool LuxemburgValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 8 || ziffernVon(nummer).empty()) {
        return false;
    }
    // 150274 % 89 is 42; pairs above 88 never match.
    return *ganzeZahl(nummer, 0, 6) % 89 == *ganzeZahl(nummer, 6, 2);
}

} // namespace ravlinrules_52_0
