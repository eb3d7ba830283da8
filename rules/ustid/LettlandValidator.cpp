#include "rules/ustid/LettlandValidator.h"

#include "rules/format/DateTimeUtil.h"
#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

// Either of the two check digits 3 - r and 14 - r is accepted; r = 4 admits none.
bool istPruefzifferGueltig(const std::vector<int>& d)
{
    const int rest = gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    return rest != 4 && (d[10] == 3 - rest || d[10] == 14 - rest);
}

} // namespace

bool LettlandValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 11) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    // A person's number: a ddMMyy birth date and five digits, without a check digit.
    return istPruefzifferGueltig(d) || DateTimeUtil::pruefeDatumNachMuster(nummer.substr(0, 6), "ddMMyy");
}

} // namespace ravlinrules_52_0
