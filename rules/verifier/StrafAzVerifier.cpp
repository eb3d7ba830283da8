/*
 * Checks a case file number in two steps: the pattern fixes the shape, then the three digit groups
 * go as numbers into the check-digit formula, whose result is compared with the last character.
 * The formula depends on 64-bit wrap-around, so the product is formed unsigned and only then read
 * as signed.
 */
#include "rules/verifier/StrafAzVerifier.h"

#include <cstdint>
#include <limits>

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {
namespace {

constexpr std::uint64_t MULTIPLIKATOR = 298765432;

const RegexPattern& muster()
{
    static const RegexPattern aktenzeichen("[0-9]{4}D[0-9]{4}[0-9]{7}[0-9]{1}");
    return aktenzeichen;
}

// The two's-complement reading of 64 bits, without the implementation-defined signed conversion.
std::int64_t alsVorzeichenbehaftet(std::uint64_t bits)
{
    constexpr std::uint64_t MAX = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The complement of a value above MAX fits the signed type, so negating it cannot overflow:
    // all bits set gives -0 - 1 = -1.
    return bits <= MAX ? static_cast<std::int64_t>(bits) : -static_cast<std::int64_t>(~bits) - 1;
}

int zahl(const std::string& wert, std::size_t position, std::size_t laenge)
{
    // The result is dereferenced untested, so call this only for positions the pattern has shown
    // to be digits.
    return static_cast<int>(*UstIdNrFunktionen::ganzeZahl(wert, position, laenge));
}

} // namespace

int StrafAzVerifier::berechnePruefziffer(int a, int b, int c)
{
    // Unsigned arithmetic wraps modulo 2^64 by definition, which is the signed product's wrap-around.
    const std::uint64_t m = static_cast<std::uint64_t>(a) * 10000u + static_cast<std::uint64_t>(b);
    // At most fifteen digits, so n itself does not wrap; only the multiplication below does.
    const std::uint64_t n = m * 10000000u + static_cast<std::uint64_t>(c);
    const std::int64_t produkt = alsVorzeichenbehaftet(n * MULTIPLIKATOR);
    // For 2021, 1234, 1234567 the wrapped product is 7987588225460648776, e is 4 and the digit (11
    // - 4) % 10 = 7. A negative product gives e down to -10, so 11 - e stays between 1 and 21 and
    // the result is one digit.
    const int e = static_cast<int>(produkt % 11);
    return (11 - e) % 10;
}

int StrafAzVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole()) {
        return IFeldtypVordefiniertFehlerIds::STRAFAZ_FORMAT;
    }
    const int erwartet = berechnePruefziffer(zahl(wert, 0, 4), zahl(wert, 5, 4), zahl(wert, 9, 7));
    return wert[16] - '0' == erwartet ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
                                      : IFeldtypVordefiniertFehlerIds::STRAFAZ_PRUEFZIFFER;
}

} // namespace ravlinrules_52_0
