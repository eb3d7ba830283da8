#include "rules/ustid/ItalienValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

// Offices are numbered up to 100; above that only the four special offices exist.
bool istAmtGueltig(std::int64_t amt)
{
    return amt != 0 && (amt <= 100 || amt == 120 || amt == 121 || amt == 888 || amt == 999);
}

} // namespace

bool ItalienValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 11) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty() || !istAmtGueltig(*ganzeZahl(nummer, 7, 3))) {
        return false;
    }
    const int summe = luhnSumme(d, 0, 10, false);
    return d[10] == (10 - summe % 10) % 10;
}

} // namespace ravlinrules_52_0
