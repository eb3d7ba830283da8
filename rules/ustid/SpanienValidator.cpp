/*
 * Tests Spanish VAT numbers by one of three check-character rules, chosen from the kinds of the
 * first and last characters. The seven middle digits are validated before the choice, and a
 * pairing that fits no rule is refused.
 */
#include "rules/ustid/SpanienValidator.h"

#include <string_view>

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

// The check letters of number mod 23, by remainder 0 to 22.
constexpr std::string_view BUCHSTABEN_MOD_23 = "TRWAGMYFPDXBNJZSQVHLCKE";

bool istEiner(char c, std::string_view zeichen) { return zeichen.find(c) != std::string_view::npos; }

bool istAbisH(char c) { return c >= 'A' && c <= 'H'; }

} // namespace

bool SpanienValidator::check(const std::string& nummer) const
{
    if (nummer.size() != 9) {
        return false;
    }
    const std::vector<int> mitte = ziffernVon(std::string_view(nummer).substr(1, 7));
    if (mitte.empty()) {
        return false;
    }
    const char erstes = nummer[0];
    const char letztes = nummer[8];
    // L(d2) + d3 + L(d4) + d5 + L(d6) + d7 + L(d8).
    const int luhnRest = luhnSumme(mitte, 0, 7, true) % 10;
    // A to H also occur in the digit rule below, so for them the last character picks the rule.
    // A1234567D: Luhn sum 26, remainder 6, fourth letter D.
    if (istGrossbuchstabe(letztes) && (istAbisH(erstes) || istEiner(erstes, "NPQRSW"))) {
        // 10 - rest from 1 to 10 gives 'A' to 'J'.
        return letztes == static_cast<char>('A' + (10 - luhnRest) - 1);
    }
    if (istGrossbuchstabe(letztes) && (istEiner(erstes, "KLMXYZ") || istZiffer(erstes))) {
        // A leading digit counts as part of the number; a leading letter is dropped, and Y and Z
        // put a 1 or 2 in its place.
        std::string ziffern = istZiffer(erstes) ? nummer.substr(0, 8) : nummer.substr(1, 7);
        if (erstes == 'Y') {
            ziffern.insert(0, "1");
        } else if (erstes == 'Z') {
            ziffern.insert(0, "2");
        }
        // At most eight verified digits remain, so ganzeZahl has a value. X1234567L: 1234567 % 23
        // is 19, letter L.
        return letztes == BUCHSTABEN_MOD_23[static_cast<std::size_t>(*ganzeZahl(ziffern) % 23)];
    }
    if (istZiffer(letztes) && (istAbisH(erstes) || istEiner(erstes, "JUV"))) {
        // The outer modulo turns 10 into 0 when the Luhn remainder is 0.
        return letztes - '0' == (10 - luhnRest) % 10;
    }
    return false;
}

} // namespace ravlinrules_52_0
