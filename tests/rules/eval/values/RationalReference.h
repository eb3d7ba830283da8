// An exact model of the rational-number operations in arbitrary-precision integers, for checking the 64-bit
// class: it follows the same steps (the same intermediates, a gcd with 0 being 0, so that a zero numerator keeps
// its denominator) but can never overflow, and then applies the range rule: a result is valid when it fits in 64
// bits once reduced. Shared by the unit tests and the fuzz target.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace ravlinrules_52_0::referenz {

using Ganz = boost::multiprecision::cpp_int;

struct Bruch {
    bool gueltig = false;
    Ganz zaehler = 0;
    Ganz nenner = 0;
};

inline Ganz ggT(const Ganz& a, const Ganz& b)
{
    if (a == 0 || b == 0) {
        return 0;
    }
    return boost::multiprecision::gcd(boost::multiprecision::abs(a), boost::multiprecision::abs(b));
}

inline bool passt(const Ganz& v)
{
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

// Reduces (nothing to do for a zero numerator or a denominator 1), then tests the 64-bit range.
inline Bruch gekuerzt(Ganz z, Ganz n)
{
    if (n < 0) {
        z = -z;
        n = -n;
    }
    if (n != 1) {
        const Ganz g = ggT(z, n);
        if (g > 1) {
            z /= g;
            n /= g;
        }
    }
    Bruch ergebnis;
    ergebnis.gueltig = n > 0 && passt(z) && passt(n);
    if (ergebnis.gueltig) {
        ergebnis.zaehler = z;
        ergebnis.nenner = n;
    }
    return ergebnis;
}

inline Bruch summe(const Bruch& a, const Bruch& b, bool subtrahieren)
{
    if (!a.gueltig || !b.gueltig) {
        return {};
    }
    const Ganz g = ggT(a.nenner, b.nenner);
    const Ganz links = a.zaehler * (b.nenner / g);
    const Ganz rechts = b.zaehler * (a.nenner / g);
    return gekuerzt(subtrahieren ? Ganz(links - rechts) : Ganz(links + rechts), (a.nenner / g) * b.nenner);
}

inline void kuerzeKreuzweise(Ganz& x, Ganz& y)
{
    const Ganz g = ggT(x, y);
    if (g > 1) {
        x /= g;
        y /= g;
    }
}

inline Bruch produkt(Bruch a, Bruch b)
{
    if (!a.gueltig || !b.gueltig) {
        return {};
    }
    kuerzeKreuzweise(a.zaehler, b.nenner);
    kuerzeKreuzweise(b.zaehler, a.nenner);
    return gekuerzt(a.zaehler * b.zaehler, a.nenner * b.nenner);
}

inline Bruch quotient(Bruch a, Bruch b)
{
    if (!a.gueltig || !b.gueltig || b.zaehler == 0) {
        return {};
    }
    kuerzeKreuzweise(a.zaehler, b.zaehler);
    kuerzeKreuzweise(a.nenner, b.nenner);
    return gekuerzt(a.zaehler * b.nenner, a.nenner * b.zaehler);
}

// -1, 0, 1; both valid.
inline int vergleich(const Bruch& a, const Bruch& b)
{
    const Ganz links = a.zaehler * b.nenner;
    const Ganz rechts = b.zaehler * a.nenner;
    return links < rechts ? -1 : (rechts < links ? 1 : 0);
}

inline Bruch negiert(Bruch a)
{
    return a.gueltig ? gekuerzt(-a.zaehler, a.nenner) : a;
}

// rundungsart 1 towards plus infinity, 2 towards minus infinity, anything else half away from zero.
inline Bruch gerundet(const Bruch& a, int kommastellen, int rundungsart)
{
    if (!a.gueltig) {
        return a;
    }
    const Ganz p = boost::multiprecision::pow(Ganz(10), static_cast<unsigned>(kommastellen));
    if (!passt(p)) {
        return {};
    }
    const bool negativ = a.zaehler < 0;
    const Ganz z = boost::multiprecision::abs(a.zaehler) * p;
    Ganz s = z / a.nenner;
    const Ganz r = z % a.nenner;
    if (rundungsart == 1) {
        s += (!negativ && r != 0) ? 1 : 0;
    } else if (rundungsart == 2) {
        s += (negativ && r != 0) ? 1 : 0;
    } else {
        s += (2 * r >= a.nenner) ? 1 : 0;
    }
    return gekuerzt(negativ ? Ganz(-s) : s, p);
}

struct Dezimaltext {
    Ganz zaehler = 0;
    Ganz nenner = 1;
};

// The digits of the text as the numerator, the digits after the first separator multiplying the denominator, a '-'
// anywhere making it negative; no range applies.
inline Dezimaltext ziffern(const std::string& text)
{
    Dezimaltext ergebnis;
    bool dezimalteil = false;
    bool negativ = false;
    for (const char zeichen : text) {
        if (zeichen >= '0' && zeichen <= '9') {
            ergebnis.zaehler = ergebnis.zaehler * 10 + (zeichen - '0');
            if (dezimalteil) {
                ergebnis.nenner *= 10;
            }
        } else if (zeichen == ',' || zeichen == '.') {
            dezimalteil = true;
        } else if (zeichen == '-') {
            negativ = true;
        }
    }
    if (negativ) {
        ergebnis.zaehler = -ergebnis.zaehler;
    }
    return ergebnis;
}

// The exact value of a decimal text, whatever its size (for reading back written texts).
inline Bruch dezimalwert(const std::string& text)
{
    const Dezimaltext d = ziffern(text);
    return {true, d.zaehler, d.nenner};
}

// The text constructor: a numerator or denominator beyond 64 bits makes the number invalid.
inline Bruch gelesen(const std::string& text)
{
    const Dezimaltext d = ziffern(text);
    if (!passt(d.zaehler) || !passt(d.nenner)) {
        return {};
    }
    return gekuerzt(d.zaehler, d.nenner);
}

} // namespace ravlinrules_52_0::referenz
