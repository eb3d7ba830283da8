#include "rules/eval/values/RationalNumber.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

#include "rules/ToString.h"
#include "rules/eval/values/DivisionByZero.h"

namespace ravlinrules_52_0 {

namespace {

// Every product and sum formed below stays within 127 bits: operands are at most 2^63 in magnitude.
using Int128 = __int128;
using UInt128 = unsigned __int128;

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr int kMaxKommastellen = 18;  // 10^18 is the largest power of ten in 64 signed bits

constexpr std::array<std::uint64_t, kMaxKommastellen + 1> kZehnerpotenzen = [] {
    std::array<std::uint64_t, kMaxKommastellen + 1> potenzen{};
    std::uint64_t p = 1;
    for (auto& potenz : potenzen) {
        potenz = p;
        p *= 10;
    }
    return potenzen;
}();

const char* const kUngueltigerWert = "Ungueltiger Wert";

int nachgestellteNullen(std::uint64_t x) { return __builtin_ctzll(x); }

int nachgestellteNullen(UInt128 x)
{
    const auto unten = static_cast<std::uint64_t>(x);
    return unten != 0 ? __builtin_ctzll(unten) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(x >> 64));
}

// Stein's binary algorithm on magnitudes; 0 when either is 0, not the other number. One Euclidean step first
// brings a large numerator down to the size of a small denominator, which saves most binary steps on amounts.
template <typename Unsigned>
Unsigned ggT(Unsigned a, Unsigned b)
{
    if (a == 0 || b == 0) {
        return 0;
    }
    if (a < b) {
        std::swap(a, b);
    }
    a %= b;
    if (a == 0) {
        return b;
    }
    const int gemeinsam = nachgestellteNullen(a | b);
    a >>= nachgestellteNullen(a);
    do {
        b >>= nachgestellteNullen(b);
        if (a > b) {
            std::swap(a, b);
        }
        b -= a;
    } while (b != 0);
    return a << gemeinsam;
}

// The magnitude of any 64-bit value, the smallest one included.
std::uint64_t betrag(std::int64_t v)
{
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

UInt128 betrag(Int128 v) { return v < 0 ? 0 - static_cast<UInt128>(v) : static_cast<UInt128>(v); }

// v / g for a divisor g > 1 of |v|; g is 2^63 only for the smallest 64-bit value.
std::int64_t teile(std::int64_t v, std::uint64_t g)
{
    if (g > static_cast<std::uint64_t>(kMax64)) {
        return -1;
    }
    return v / static_cast<std::int64_t>(g);
}

std::uint64_t ggT(std::int64_t a, std::int64_t b) { return ggT(betrag(a), betrag(b)); }

// Divides z and n by their common divisor when there is one beyond 1.
void kuerzeKreuzweise(std::int64_t& z, std::int64_t& n)
{
    const std::uint64_t g = ggT(z, n);
    if (g > 1) {
        z = teile(z, g);
        n = teile(n, g);
    }
}

bool passt(Int128 v) { return v >= kMin64 && v <= kMax64; }

// A result in 128 bits, checked against the 64-bit range; the denominator is positive.
struct Bruch {
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
    bool gueltig = false;
};

// For a fraction already in lowest terms: only the range is tested.
Bruch geprueft(Int128 z, Int128 n)
{
    if (!passt(z) || n > kMax64) {
        return {};
    }
    return {static_cast<std::int64_t>(z), static_cast<std::int64_t>(n), true};
}

// Reduces in 128 bits before the range test, so that a result which fits once reduced stays valid.
// A zero numerator keeps its denominator.
Bruch gekuerzt(Int128 z, Int128 n)
{
    if (passt(z) && n <= kMax64) {
        auto z64 = static_cast<std::int64_t>(z);
        auto n64 = static_cast<std::int64_t>(n);
        if (n64 != 1) {
            kuerzeKreuzweise(z64, n64);
        }
        return {z64, n64, true};
    }
    if (n != 1) {
        const UInt128 g = ggT(betrag(z), static_cast<UInt128>(n));
        if (g > 1) {
            z /= static_cast<Int128>(g);
            n /= static_cast<Int128>(g);
        }
    }
    return geprueft(z, n);
}

std::int64_t mitVorzeichen(std::uint64_t betragWert, bool negativ)
{
    if (!negativ) {
        return static_cast<std::int64_t>(betragWert);
    }
    return betragWert == 0 ? 0 : -static_cast<std::int64_t>(betragWert - 1) - 1;
}

void pruefeKommastellen(int kommastellen, const char* methode)
{
    if (kommastellen < 0) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
}

std::string dezimal(std::int64_t zahl) { return toString(static_cast<long>(zahl)); }

void haengeAn(std::string& text, std::uint64_t zahl)
{
    char ziffern[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr;
    text.append(ziffern, ende);
}

} // namespace

RationalNumber::RationalNumber(std::int32_t zaehler, std::int32_t nenner)
{
    std::int64_t z = zaehler;
    std::int64_t n = nenner;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    setzeFelder(z, n, false, false);
    kuerzen();
}

RationalNumber::RationalNumber(const std::string& text)
{
    std::uint64_t betragZaehler = 0;
    std::int64_t nenner = 1;
    bool dezimalteil = false;
    bool negativ = false;
    for (const char zeichen : text) {
        if (zeichen >= '0' && zeichen <= '9') {
            if (__builtin_mul_overflow(betragZaehler, 10u, &betragZaehler) ||
                __builtin_add_overflow(betragZaehler, static_cast<unsigned>(zeichen - '0'), &betragZaehler) ||
                (dezimalteil && __builtin_mul_overflow(nenner, 10, &nenner))) {
                setzeFelder(0, 0, true, true);
                return;
            }
        } else if (zeichen == ',' || zeichen == '.') {
            dezimalteil = true;
        } else if (zeichen == '-') {
            negativ = true;
        }
    }
    if (betragZaehler > betrag(negativ ? kMin64 : kMax64)) {
        setzeFelder(0, 0, true, true);
        return;
    }
    setzeFelder(mitVorzeichen(betragZaehler, negativ), nenner, false, false);
    kuerzen();
}

void RationalNumber::setzeFelder(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt, bool ungueltig)
{
    Zaehler = zaehler;
    Nenner = nenner;
    Gekuerzt = gekuerzt;
    WertUngueltig = ungueltig || nenner == 0;
}

void RationalNumber::addiere(const RationalNumber& rechts, bool subtrahieren)
{
    if (WertUngueltig || rechts.WertUngueltig) {
        setzeFelder(0, 0, true, true);
        return;
    }
    if (Zaehler == 0 || rechts.Zaehler == 0 || Nenner == rechts.Nenner) {
        addiereUngekuerzt(rechts, subtrahieren);
        return;
    }
    // With both operands in lowest terms, the sum over (na / g) * nb can only share a factor of g = gcd(na, nb),
    // so one small gcd reduces it; the sum is not 0, since the values differ in their denominators.
    const auto g = static_cast<std::int64_t>(ggT(Nenner, rechts.Nenner));
    const Int128 links = static_cast<Int128>(Zaehler) * (rechts.Nenner / g);
    const Int128 rechtsZaehler = static_cast<Int128>(rechts.Zaehler) * (Nenner / g);
    Int128 z = subtrahieren ? links - rechtsZaehler : links + rechtsZaehler;
    std::int64_t nb = rechts.Nenner;
    if (g > 1) {
        const auto ug = static_cast<std::uint64_t>(g);
        std::uint64_t g2;
        if (passt(z)) {
            // 64-bit division where it suffices; 128-bit division is a slow library call.
            const auto z64 = static_cast<std::int64_t>(z);
            g2 = ggT(betrag(z64), ug);
            z = z64 / static_cast<std::int64_t>(g2);
        } else {
            g2 = static_cast<std::uint64_t>(ggT(betrag(z), static_cast<UInt128>(ug)));
            z /= static_cast<Int128>(g2);
        }
        nb /= static_cast<std::int64_t>(g2);
    }
    const Bruch summe = geprueft(z, static_cast<Int128>(Nenner / g) * nb);
    setzeFelder(summe.zaehler, summe.nenner, true, !summe.gueltig);
}

// The sum over the least common denominator, reduced; a zero sum keeps that denominator.
void RationalNumber::addiereUngekuerzt(const RationalNumber& rechts, bool subtrahieren)
{
    Int128 links = Zaehler;
    Int128 rechtsZaehler = rechts.Zaehler;
    Int128 nenner = Nenner;
    if (Nenner != rechts.Nenner) {
        const auto g = static_cast<std::int64_t>(ggT(Nenner, rechts.Nenner));
        links *= rechts.Nenner / g;
        rechtsZaehler *= Nenner / g;
        nenner = static_cast<Int128>(Nenner / g) * rechts.Nenner;
    }
    const Bruch summe = gekuerzt(subtrahieren ? links - rechtsZaehler : links + rechtsZaehler, nenner);
    setzeFelder(summe.zaehler, summe.nenner, true, !summe.gueltig);
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& rechts)
{
    addiere(rechts, false);
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& rechts)
{
    addiere(rechts, true);
    return *this;
}

// Both operands are in lowest terms (every number is) and get cross-cancelled, so the product is too (a zero numerator keeps the
// product of the denominators, as reducing would).
RationalNumber& RationalNumber::operator*=(const RationalNumber& rechts)
{
    if (WertUngueltig || rechts.WertUngueltig) {
        setzeFelder(0, 0, true, true);
        return *this;
    }
    std::int64_t za = Zaehler;
    std::int64_t na = Nenner;
    std::int64_t zb = rechts.Zaehler;
    std::int64_t nb = rechts.Nenner;
    if (nb != 1) {
        kuerzeKreuzweise(za, nb);
    }
    if (na != 1) {
        kuerzeKreuzweise(zb, na);
    }
    std::int64_t z = 0;
    std::int64_t n = 0;
    const bool ueberlauf = __builtin_mul_overflow(za, zb, &z) || __builtin_mul_overflow(na, nb, &n);
    setzeFelder(ueberlauf ? 0 : z, ueberlauf ? 0 : n, true, ueberlauf);
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& rechts)
{
    if (WertUngueltig || rechts.WertUngueltig || rechts.Zaehler == 0) {
        setzeFelder(0, 0, true, true);
        return *this;
    }
    std::int64_t za = Zaehler;
    std::int64_t na = Nenner;
    std::int64_t zb = rechts.Zaehler;
    std::int64_t nb = rechts.Nenner;
    kuerzeKreuzweise(za, zb);
    kuerzeKreuzweise(na, nb);
    std::int64_t z64 = 0;
    std::int64_t n64 = 0;
    if (!__builtin_mul_overflow(za, nb, &z64) && !__builtin_mul_overflow(na, zb, &n64) && z64 != kMin64 &&
        n64 != kMin64) {
        setzeFelder(n64 < 0 ? -z64 : z64, n64 < 0 ? -n64 : n64, true, false);
        return *this;
    }
    // The sign moves to the numerator before the range test: 2^63 / -3 is -2^63 / 3.
    Int128 z = static_cast<Int128>(za) * nb;
    Int128 n = static_cast<Int128>(na) * zb;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const Bruch quotient = geprueft(z, n);
    setzeFelder(quotient.zaehler, quotient.nenner, true, !quotient.gueltig);
    return *this;
}

RationalNumber RationalNumber::operator-() const
{
    RationalNumber ergebnis(*this);
    if (!WertUngueltig) {
        if (Zaehler == kMin64) {
            ergebnis.setzeFelder(0, 0, true, true);
        } else {
            ergebnis.Zaehler = -Zaehler;
        }
    }
    return ergebnis;
}

RationalNumber RationalNumber::abs() const { return Zaehler < 0 ? -*this : *this; }

RationalNumber RationalNumber::reciprocal() const
{
    RationalNumber ergebnis(*this);
    if (WertUngueltig) {
        return ergebnis;
    }
    if (Zaehler == 0 || Zaehler == kMin64) {
        ergebnis.setzeFelder(0, 0, true, true);
    } else if (Zaehler < 0) {
        ergebnis.setzeFelder(-Nenner, -Zaehler, ergebnis.Gekuerzt, false);
    } else {
        ergebnis.setzeFelder(Nenner, Zaehler, ergebnis.Gekuerzt, false);
    }
    return ergebnis;
}

// Cross products of 64-bit values are exact in 128 bits, so no common factor needs to be taken out first.
int RationalNumber::vergleiche(const RationalNumber& a, const RationalNumber& b)
{
    if (a.Nenner == b.Nenner) {
        return a.Zaehler < b.Zaehler ? -1 : (b.Zaehler < a.Zaehler ? 1 : 0);
    }
    const Int128 links = static_cast<Int128>(a.Zaehler) * b.Nenner;
    const Int128 rechts = static_cast<Int128>(b.Zaehler) * a.Nenner;
    return links < rechts ? -1 : (rechts < links ? 1 : 0);
}

void RationalNumber::kuerzen(bool force)
{
    if (!force && Gekuerzt) {
        return;
    }
    if (Nenner != 1) {
        kuerzeKreuzweise(Zaehler, Nenner);
    }
    Gekuerzt = true;
}

RationalNumber RationalNumber::runde(int kommastellen, int rundungsart) const
{
    pruefeKommastellen(kommastellen, "runde");
    if (WertUngueltig || Nenner == 0) {
        return *this;
    }
    RationalNumber ergebnis;
    if (kommastellen > kMaxKommastellen) {
        ergebnis.setzeFelder(0, 0, true, true);
        return ergebnis;
    }
    const bool negativ = Zaehler < 0;
    const std::uint64_t p = kZehnerpotenzen[static_cast<std::size_t>(kommastellen)];
    const auto nenner = static_cast<std::uint64_t>(Nenner);
    UInt128 s;
    std::uint64_t r;
    std::uint64_t zp;
    if (!__builtin_mul_overflow(betrag(Zaehler), p, &zp)) {
        s = zp / nenner;
        r = zp % nenner;
    } else {
        const UInt128 zp128 = static_cast<UInt128>(betrag(Zaehler)) * p;
        s = zp128 / nenner;
        r = static_cast<std::uint64_t>(zp128 % nenner);
    }
    if (rundungsart == AUFRUNDEN) {
        s += (!negativ && r != 0) ? 1 : 0;
    } else if (rundungsart == ABRUNDEN) {
        s += (negativ && r != 0) ? 1 : 0;
    } else {
        // The dropped part times 10 * p is r * 10 / Nenner; it is at least 5 when 2 * r >= Nenner.
        s += (2 * static_cast<UInt128>(r) >= nenner) ? 1 : 0;
    }
    const auto betragGerundet = static_cast<Int128>(s);
    const Bruch gerundet = gekuerzt(negativ ? -betragGerundet : betragGerundet, p);
    ergebnis.setzeFelder(gerundet.zaehler, gerundet.nenner, true, !gerundet.gueltig);
    return ergebnis;
}

std::string RationalNumber::toString(int kommastellen, int rundungsart) const
{
    pruefeKommastellen(kommastellen, "toString");
    if (WertUngueltig || Nenner == 0) {
        return kUngueltigerWert;
    }
    const RationalNumber gerundet = runde(kommastellen, rundungsart);
    if (gerundet.WertUngueltig) {
        return kUngueltigerWert;
    }
    std::string text;
    text.reserve(24 + static_cast<std::size_t>(kommastellen));
    if (gerundet.Zaehler < 0) {
        text += '-';
    }
    const auto nenner = static_cast<std::uint64_t>(gerundet.Nenner);
    haengeAn(text, betrag(gerundet.Zaehler) / nenner);
    if (kommastellen > 0) {
        // The denominator divides 10^kommastellen <= 10^18, so the remainder times 10 stays within 64 bits.
        std::uint64_t rest = betrag(gerundet.Zaehler) % nenner;
        text += ',';
        for (int stelle = 0; stelle < kommastellen; ++stelle) {
            rest *= 10;
            text += static_cast<char>('0' + rest / nenner);
            rest %= nenner;
        }
    }
    return text;
}

std::string RationalNumber::toBruchString() const
{
    if (WertUngueltig || Nenner == 0) {
        return kUngueltigerWert;
    }
    std::string text = dezimal(Zaehler);
    if (Nenner != 1) {
        text += '/';
        text += dezimal(Nenner);
    }
    return text;
}

std::int64_t RationalNumber::toLong() const
{
    if (WertUngueltig || Nenner == 0) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + dezimal(Zaehler) + ", Nenner=" + dezimal(Nenner) +
                             ", Gekuerzt=" + (Gekuerzt ? "1" : "0") +
                             ", WertUngueltig=" + (WertUngueltig ? "1" : "0") + "]");
    }
    return Zaehler / Nenner;
}

} // namespace ravlinrules_52_0
