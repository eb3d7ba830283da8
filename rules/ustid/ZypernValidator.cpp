/*
 * Tests Cypriot VAT numbers by their leading digits and check letter.
 */
#include "rules/ustid/ZypernValidator.h"

#include <string_view>

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool ZypernValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffernVon(std::string_view(nummer).substr(0, 8));
    // The empty test guards the index accesses after it.
    if (d.empty() || d[0] == 7 || d[0] == 8 || (d[0] == 1 && d[1] == 2)) {
        return false;
    }
    // The digits at odd positions count by this table.
    constexpr int T[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    // 10259033P: 0 + 0 + 5 + 5 + 21 + 0 + 7 + 3 = 41, and 41 % 26 = 15 gives P.
    const int summe = T[d[0]] + d[1] + T[d[2]] + d[3] + T[d[4]] + d[5] + T[d[6]] + d[7];
    return nummer[8] == static_cast<char>('A' + summe % 26);
}

} // namespace ravlinrules_52_0
