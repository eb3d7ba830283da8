#include "rules/ustid/IrlandValidator.h"

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

// The check letter: 'A' 1 to 'V' 22, 'W' 0; -1 for any other character.
int pruefbuchstabe(char c)
{
    if (c >= 'A' && c <= 'V') {
        return 1 + (c - 'A');
    }
    return c == 'W' ? 0 : -1;
}

// The extra letter of nine-character numbers: 'A' 1 to 'I' 9; -1 for any other character.
int zusatzbuchstabe(char c) { return c >= 'A' && c <= 'I' ? 1 + (c - 'A') : -1; }

int gewichtet(const std::vector<int>& ziffern) { return gewichteteSumme(ziffern, {8, 7, 6, 5, 4, 3, 2}); }

} // namespace

bool IrlandValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 8 && nummer.size() != 9) {
        return false;
    }
    const int pruefwert = pruefbuchstabe(nummer[7]);
    if (pruefwert < 0) {
        return false;
    }
    if (nummer.size() == 9) {
        const std::vector<int> ziffern = ziffernVon(nummer.substr(0, 7));
        const int zusatz = zusatzbuchstabe(nummer[8]);
        return !ziffern.empty() && zusatz > 0 && (gewichtet(ziffern) + 9 * zusatz) % 23 == pruefwert;
    }
    std::vector<int> ziffern;
    if (istGrossbuchstabe(nummer[1])) {
        // Old form: the digits are read as "0", positions 3 to 7, position 1.
        ziffern = ziffernVon("0" + nummer.substr(2, 5) + nummer[0]);
    } else if (istZiffer(nummer[1])) {
        ziffern = ziffernVon(nummer.substr(0, 7));
    }
    return !ziffern.empty() && gewichtet(ziffern) % 23 == pruefwert;
}

} // namespace ravlinrules_52_0
