/*
 * Nine digits have a single rule, while ten digits are valid as soon as one of three independent
 * rules accepts them.
 */
#include "rules/ustid/BulgarienValidator.h"

#include "rules/format/DateTimeUtil.h"
#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

bool neunstelligGueltig(const std::vector<int>& d)
{
    // "175749908" sums to 195, remainder 8, which is the last digit. Only remainder 10, which no
    // digit can show, leads to the second set of weights.
    const int rest = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    if (rest != 10) {
        return d[8] == rest;
    }
    const int zweiterRest = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
    return d[8] == (zweiterRest == 10 ? 0 : zweiterRest);
}

// The month digits carry the century: 1-12, 21-32 (+20) and 41-52 (+40).
bool istPerson(const std::string& nummer, const std::vector<int>& d)
{
    const int m = 10 * d[2] + d[3];
    if (!((m >= 1 && m <= 12) || (m >= 21 && m <= 32) || (m >= 41 && m <= 52))) {
        return false;
    }
    // Folds the century offset away: 21 and 41 become 1, 32 and 52 become 12. The date is then
    // checked with a two-digit year, so the century itself is not used.
    const int monat = m < 21 ? m : (m - 21) % 20 + 1;
    if (!DateTimeUtil::pruefeDatumNachMuster(nummer.substr(0, 2) + zweistellig(monat) + nummer.substr(4, 2),
                                             "yyMMdd")) {
        return false;
    }
    const int rest = gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
    return d[9] == (rest == 10 ? 0 : rest);
}

bool istAuslaender(const std::vector<int>& d)
{
    // "1234567893" passes here: the sum 353 ends in 3.
    return d[9] == gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10;
}

bool istSonstige(const std::vector<int>& d)
{
    const int rest = gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 1 would call for the check digit 10, so such numbers fail.
    return rest != 1 && d[9] == (rest == 0 ? 0 : 11 - rest);
}

} // namespace

bool BulgarienValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9 && nummer.size() != 10) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    if (d.size() == 9) {
        return neunstelligGueltig(d);
    }
    return istPerson(nummer, d) || istAuslaender(d) || istSonstige(d);
}

} // namespace ravlinrules_52_0
