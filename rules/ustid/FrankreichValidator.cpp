/*
 * Tries the numeric form first and, when that fails, the old form with check characters, whose two
 * codes are merged into one value and compared with the SIREN modulo 11.
 */
#include "rules/ustid/FrankreichValidator.h"

#include <cstdint>
#include <optional>

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

// Two check digits: K = (100 * SIREN + 12) mod 97.
bool istNeueForm(const std::string& nummer)
{
    const std::optional<std::int64_t> k = ganzeZahl(nummer, 0, 2);
    const std::optional<std::int64_t> siren = ganzeZahl(nummer, 2, 9);
    // For "83404833048", 40483304812 % 97 is 83.
    return k && siren && *k == (100 * *siren + 12) % 97;
}

// '0'-'9' 0-9, 'A'-'H' 10-17, 'J'-'N' 18-22, 'P'-'Z' 23-33; -1 for any other character (I and O too).
int zeichenCode(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'H') {
        return 10 + (c - 'A');
    }
    if (c >= 'J' && c <= 'N') {
        return 18 + (c - 'J');
    }
    if (c >= 'P' && c <= 'Z') {
        return 23 + (c - 'P');
    }
    return -1;
}

} // namespace

bool FrankreichValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 11) {
        return false;
    }
    if (istNeueForm(nummer)) {
        return true;
    }
    const int code1 = zeichenCode(nummer[0]);
    const int code2 = zeichenCode(nummer[1]);
    if (code1 < 0 || code2 < 0) {
        return false;
    }
    int s = 0;
    if (istZiffer(nummer[0])) {
        // A digit first needs a letter second, so two digits that failed the numeric form end
        // here. The letter's code of at least 10 also keeps s from going negative.
        if (!istGrossbuchstabe(nummer[1])) {
            return false;
        }
        s = 24 * code1 + code2 - 10;
    } else {
        s = 34 * code1 + code2 - 100;
    }
    const std::optional<std::int64_t> siren = ganzeZahl(nummer, 2, 9);
    // "0G123456789" has codes 0 and 16, so s is 6; the SIREN leaves 5, and 5 + 0 + 1 is 6.
    return siren && s % 11 == (*siren + s / 11 + 1) % 11;
}

} // namespace ravlinrules_52_0
