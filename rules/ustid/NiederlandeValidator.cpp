#include "rules/ustid/NiederlandeValidator.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

// Nine digits, 'B' and a suffix: the ninth digit is the weighted sum of the first eight modulo 11.
bool istMod11Gueltig(const std::string& nummer)
{
    if (nummer[9] != 'B') {
        return false;
    }
    const std::vector<int> d = ziffernVon(std::string_view(nummer).substr(0, 9));
    if (d.empty()) {
        return false;
    }
    const int rest = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return rest != 10 && d[8] == rest;
}

// "NL" and the number with 'A' to 'Z' as 10 to 35, '+' as 36 and '*' as 37 give 1 modulo 97.
bool istMod97Gueltig(const std::string& nummer)
{
    std::string ziffern;
    for (const char c : "NL" + nummer) {
        if (UstIdNrValidatorBase::istZiffer(c)) {
            ziffern += c;
        } else if (UstIdNrValidatorBase::istGrossbuchstabe(c)) {
            ziffern += std::to_string(10 + (c - 'A'));
        } else if (c == '+') {
            ziffern += "36";
        } else if (c == '*') {
            ziffern += "37";
        } else {
            return false;
        }
    }
    return restModulo(ziffern, 97) == 1;
}

} // namespace

bool NiederlandeValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 12) {
        return false;
    }
    const std::optional<std::int64_t> suffix = ganzeZahl(nummer, 10, 2);
    if (!suffix || *suffix == 0) {
        return false;
    }
    if (istMod11Gueltig(nummer)) {
        return true;
    }
    return *suffix >= 2 && *suffix <= 98 && istMod97Gueltig(nummer);
}

} // namespace ravlinrules_52_0
