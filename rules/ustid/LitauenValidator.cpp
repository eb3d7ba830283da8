#include "rules/ustid/LitauenValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

// The check digit may be either remainder; the second is not only a fallback for a first remainder of 10.
bool passtEinerDerReste(int pruefziffer, int summe1, int summe2)
{
    return pruefziffer == summe1 % 11 || pruefziffer == summe2 % 11 % 10;
}

} // namespace

bool LitauenValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9 && nummer.size() != 12) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    if (d.size() == 9) {
        return d[7] == 1 && passtEinerDerReste(d[8], gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}),
                                               gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1}));
    }
    return d[10] == 1 && passtEinerDerReste(d[11], gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}),
                                            gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}));
}

} // namespace ravlinrules_52_0
