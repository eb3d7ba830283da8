/*
 * Tests Swedish VAT numbers by length, digits, suffix and Luhn check digit.
 */
#include "rules/ustid/SchwedenValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool SchwedenValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 12) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    // The empty test must come first: only an all-digit text guarantees that ganzeZahl has a value
    // to dereference.
    if (d.empty() || *ganzeZahl(nummer, 10, 2) != 1) {
        return false;
    }
    // 5561888404 gives 36, so the check digit is 4.
    const int summe = luhnSumme(d, 0, 9, true);
    return d[9] == (10 - summe % 10) % 10;
}

} // namespace ravlinrules_52_0
