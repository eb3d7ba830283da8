/*
 * Compares the eleventh digit with the check digit computed from the first ten; an empty digit
 * list is rejected beforehand.
 */
#include "rules/ustid/KroatienValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool KroatienValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 11) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    return !d.empty() && d[10] == iso7064Mod11_10(d, 10);
}

} // namespace ravlinrules_52_0
