#include "rules/ustid/AustriaValidator.h"

#include <string_view>

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool AustriaValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9 || nummer[0] != 'U') {
        return false;
    }
    const std::vector<int> e = ziffernVon(std::string_view(nummer).substr(1));
    if (e.empty()) {
        return false;
    }
    // e1 + L(e2) + e3 + L(e4) + e5 + L(e6) + e7, and 4 for the 'U'.
    const int summe = luhnSumme(e, 0, 7, false) + 4;
    return e[7] == (10 - summe % 10) % 10;
}

} // namespace ravlinrules_52_0
