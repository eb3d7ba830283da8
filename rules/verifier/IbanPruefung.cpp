#include "rules/verifier/IbanPruefung.h"

#include "rules/RegexMatch.h"
#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

namespace {

// Appends the digits of one character: a digit as it is, a letter of either case as its number 10 to 35 (two
// digits). False for any other character.
bool haengeZiffernAn(std::string& ziffern, char c)
{
    if (c >= '0' && c <= '9') {
        ziffern += c;
        return true;
    }
    int zahl = 0;
    if (c >= 'A' && c <= 'Z') {
        zahl = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'z') {
        zahl = c - 'a' + 10;
    } else {
        return false;
    }
    ziffern += static_cast<char>('0' + zahl / 10);
    ziffern += static_cast<char>('0' + zahl % 10);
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
    std::string ziffern;
    ziffern.reserve(2 * wert.size());
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (!haengeZiffernAn(ziffern, wert[(i + stellen) % wert.size()])) {
            return false;
        }
    }
    // Digit by digit gives the same remainder as the usual pieces of seven digits.
    return UstIdNrFunktionen::restModulo(ziffern, 97) == 1;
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
