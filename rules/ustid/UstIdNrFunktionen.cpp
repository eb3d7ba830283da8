/*
 * Turns digit text into lists, numbers or remainders and computes the check sums built on them.
 * The parsing functions report unusable text through their return value, while the sum functions
 * index the list unchecked, so callers verify length and digits first.
 */
#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0::UstIdNrFunktionen {

namespace {

// The largest 18-digit number is below 2^63, whereas 19 digits could overflow std::int64_t.
constexpr std::size_t MAX_ZIFFERN_64_BIT = 18;
constexpr int ZIFFERN_JE_DIVISION = 9;

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::vector<int> ziffernVon(std::string_view text)
{
    std::vector<int> ziffern;
    ziffern.reserve(text.size());
    for (const char c : text) {
        if (!istZiffer(c)) {
            // Digits already collected are discarded, so callers need only test for an empty list.
            return {};
        }
        ziffern.push_back(c - '0');
    }
    return ziffern;
}

int verdoppelteQuersumme(int ziffer) { return (2 * ziffer) % 10 + (2 * ziffer) / 10; }

int restModulo(std::string_view ziffern, int modul)
{
    // Nine digits appended to a remainder below 2^31 stay below 2^64, so one division serves nine digits.
    std::uint64_t rest = 0;
    int angehaengt = 0;
    for (const char c : ziffern) {
        if (!istZiffer(c)) {
            return -1;
        }
        rest = 10 * rest + static_cast<std::uint64_t>(c - '0');
        // 1234567890 modulo 97: the first nine digits leave 39, the last one makes 390, and the
        // final division gives 2.
        if (++angehaengt == ZIFFERN_JE_DIVISION) {
            rest %= static_cast<std::uint64_t>(modul);
            angehaengt = 0;
        }
    }
    // Reduces the digits added since the last full group of nine; the result is below modul and so
    // fits int.
    return static_cast<int>(rest % static_cast<std::uint64_t>(modul));
}

std::optional<std::int64_t> ganzeZahl(std::string_view text)
{
    if (text.empty() || text.size() > MAX_ZIFFERN_64_BIT) {
        return std::nullopt;
    }
    std::int64_t zahl = 0;
    for (const char c : text) {
        if (!istZiffer(c)) {
            return std::nullopt;
        }
        zahl = 10 * zahl + (c - '0');
    }
    return zahl;
}

std::optional<std::int64_t> ganzeZahl(std::string_view text, std::size_t position, std::size_t laenge)
{
    // Subtracting after the position test avoids position + laenge, which could wrap around and
    // let a bad range through.
    if (position > text.size() || laenge > text.size() - position) {
        return std::nullopt;
    }
    return ganzeZahl(text.substr(position, laenge));
}

std::string zweistellig(int zahl)
{
    // The braces build a string of two characters; from 100 on, the first would no longer be a
    // digit.
    return {static_cast<char>('0' + zahl / 10), static_cast<char>('0' + zahl % 10)};
}

int gewichteteSumme(const std::vector<int>& ziffern, std::initializer_list<int> gewichte, std::size_t ab)
{
    int summe = 0;
    std::size_t i = ab;
    for (const int gewicht : gewichte) {
        summe += gewicht * ziffern[i++];
    }
    return summe;
}

int luhnSumme(const std::vector<int>& ziffern, std::size_t von, std::size_t bis, bool ersteVerdoppelt)
{
    int summe = 0;
    bool verdoppeln = ersteVerdoppelt;
    for (std::size_t i = von; i < bis; ++i) {
        // Doubling alternates from von, whatever the index's parity, so a caller's offset does not
        // shift the pattern.
        summe += verdoppeln ? verdoppelteQuersumme(ziffern[i]) : ziffern[i];
        verdoppeln = !verdoppeln;
    }
    return summe;
}

int iso7064Mod11_10(const std::vector<int>& ziffern, std::size_t anzahl)
{
    int p = 10;
    for (std::size_t i = 0; i < anzahl; ++i) {
        int s = (ziffern[i] + p) % 10;
        if (s == 0) {
            s = 10;
        }
        p = (2 * s) % 11;
    }
    // s is 1 to 10, so p is never 0 and 11 - p stays at most 10; p = 1 would give that 10 and
    // becomes 0. The single digit 1 gives s = 1, p = 2, check digit 9.
    return p == 1 ? 0 : 11 - p;
}

} // namespace ravlinrules_52_0::UstIdNrFunktionen
