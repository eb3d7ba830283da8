#include "rules/verifier/IbanPruefung.h"

#include "rules/RegexMatch.h"

namespace ravlinrules_52_0 {

namespace {

// Adds one decimal digit to the running remainder. Folding digit by digit gives the same remainder as the
// usual pieces of seven digits, without building a digit text.
unsigned anhaengen(unsigned rest, unsigned ziffer) { return (rest * 10 + ziffer) % 97; }

// Adds the digits of one character (a letter is two digits); false for any other character.
bool anhaengen(unsigned& rest, char c)
{
    if (c >= '0' && c <= '9') {
        rest = anhaengen(rest, static_cast<unsigned>(c - '0'));
        return true;
    }
    unsigned zahl = 0;
    if (c >= 'A' && c <= 'Z') {
        zahl = static_cast<unsigned>(c - 'A') + 10;
    } else if (c >= 'a' && c <= 'z') {
        zahl = static_cast<unsigned>(c - 'a') + 10;
    } else {
        return false;
    }
    rest = anhaengen(anhaengen(rest, zahl / 10), zahl % 10);
    return true;
}

constexpr std::size_t KONTO_ANFANG = 12;
constexpr std::size_t KONTO_LAENGE = 10;

} // namespace

bool pruefeIbanModulo97(const std::string& wert, std::size_t stellen)
{
    if (wert.size() < stellen) {
        return false;
    }
    unsigned rest = 0;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (!anhaengen(rest, wert[(i + stellen) % wert.size()])) {
            return false;
        }
    }
    return rest == 1;
}

bool erfuelltLaenderformat(const RegexPattern& laenderformat, const std::string& land, const std::string& wert)
{
    RegexMatch match(laenderformat, wert);
    if (!match.matchesWhole()) {
        return false;
    }
    return land != "DE" || wert.size() < KONTO_ANFANG + KONTO_LAENGE ||
           wert.compare(KONTO_ANFANG, KONTO_LAENGE, "0000000000") != 0;
}

} // namespace ravlinrules_52_0
