// The rules runtime's exact number: a fraction of two signed 64-bit integers, so that decimal amounts are summed
// and compared without rounding.
//
//   RationalNumber(std::string("12,50")) == RationalNumber(25, 2)
//   (RationalNumber(1, 2) + RationalNumber(1, 3)).toBruchString() == "5/6"
//   RationalNumber(2, 3).toString(2, 0) == "0,67"
//
// No operation overflows or throws: a result that does not fit, even after reducing, and a division by zero give an
// invalid number (0/0 with the invalid flag), and every comparison with an invalid number is false, != included.
// Only toLong throws (DivisionByZero), and runde and toString throw std::runtime_error for negative places.
// A zero numerator keeps its denominator when reduced: 0/100 stays 0/100. Every constructor and operation leaves
// the number reduced, so copies are plain copies.
#pragma once

#include <cstdint>
#include <string>

namespace ravlinrules_52_0 {

class RationalNumber {
public:
    // Ways of rounding in runde and toString; any other value rounds half away from zero as well.
    static constexpr int HALB_VON_NULL_WEG = 0;
    static constexpr int AUFRUNDEN = 1;  // towards plus infinity
    static constexpr int ABRUNDEN = 2;   // towards minus infinity

    RationalNumber() = default;  // 0/1
    RationalNumber(std::int32_t zahl) : Zaehler(zahl) {}
    RationalNumber(std::uint32_t zahl) : Zaehler(zahl) {}
    RationalNumber(std::int64_t zahl) : Zaehler(zahl) {}
    // A negative denominator moves its sign to the numerator; denominator 0 gives an invalid number.
    RationalNumber(std::int32_t zaehler, std::int32_t nenner);
    // Reads the digits of the text as the numerator; the digits after the first ',' or '.' count as decimal
    // places. A '-' anywhere makes the number negative; every other byte is ignored; no digit gives 0.
    // "1.234,5" gives 2469/2000. A numerator or denominator beyond 64 bits gives an invalid number.
    explicit RationalNumber(const std::string& text);

    RationalNumber& operator+=(const RationalNumber& rechts);
    RationalNumber& operator-=(const RationalNumber& rechts);
    RationalNumber& operator*=(const RationalNumber& rechts);
    RationalNumber& operator/=(const RationalNumber& rechts);  // by zero: invalid

    friend RationalNumber operator+(const RationalNumber& links, const RationalNumber& rechts)
    {
        RationalNumber ergebnis(links);  // built in place of the result
        ergebnis += rechts;
        return ergebnis;
    }
    friend RationalNumber operator-(const RationalNumber& links, const RationalNumber& rechts)
    {
        RationalNumber ergebnis(links);
        ergebnis -= rechts;
        return ergebnis;
    }
    friend RationalNumber operator*(const RationalNumber& links, const RationalNumber& rechts)
    {
        RationalNumber ergebnis(links);
        ergebnis *= rechts;
        return ergebnis;
    }
    friend RationalNumber operator/(const RationalNumber& links, const RationalNumber& rechts)
    {
        RationalNumber ergebnis(links);
        ergebnis /= rechts;
        return ergebnis;
    }

    // Negation and absolute value of the smallest 64-bit numerator give an invalid number.
    RationalNumber operator-() const;
    RationalNumber abs() const;
    // Numerator and denominator exchanged, the sign on the numerator; 0 gives an invalid number.
    RationalNumber reciprocal() const;

    // All six are false when either side is invalid.
    friend bool operator<(const RationalNumber& a, const RationalNumber& b)
    {
        return sindGueltig(a, b) && vergleiche(a, b) < 0;
    }
    friend bool operator>(const RationalNumber& a, const RationalNumber& b)
    {
        return sindGueltig(a, b) && vergleiche(a, b) > 0;
    }
    friend bool operator<=(const RationalNumber& a, const RationalNumber& b)
    {
        return sindGueltig(a, b) && vergleiche(a, b) <= 0;
    }
    friend bool operator>=(const RationalNumber& a, const RationalNumber& b)
    {
        return sindGueltig(a, b) && vergleiche(a, b) >= 0;
    }
    friend bool operator==(const RationalNumber& a, const RationalNumber& b)
    {
        return sindGueltig(a, b) && vergleiche(a, b) == 0;
    }
    friend bool operator!=(const RationalNumber& a, const RationalNumber& b)
    {
        return sindGueltig(a, b) && vergleiche(a, b) != 0;
    }

    // Reduces to lowest terms; without force only when not yet known to be reduced.
    void kuerzen(bool force = false);

    // Rounded to kommastellen decimal places. An invalid number comes back unchanged; more than 18 places, or a
    // result beyond 64 bits, give an invalid number. Negative places throw std::runtime_error.
    RationalNumber runde(int kommastellen, int rundungsart) const;
    // Exactly kommastellen decimal places after a ',', rounded by runde: 2/3 with 2 places gives "0,67".
    // "Ungueltiger Wert" for an invalid number or one runde cannot round. Negative places throw.
    std::string toString(int kommastellen, int rundungsart) const;
    // "25/2", or "5" for a denominator 1; "Ungueltiger Wert" for an invalid number.
    std::string toBruchString() const;
    // Truncated towards zero; throws DivisionByZero for an invalid number.
    std::int64_t toLong() const;

    bool istUngueltig() const { return WertUngueltig; }
    void setUngueltig() { WertUngueltig = true; }

    std::int64_t getZaehler() const { return Zaehler; }
    std::int64_t getNenner() const { return Nenner; }
    bool istGekuerzt() const { return Gekuerzt; }

private:
    static bool sindGueltig(const RationalNumber& a, const RationalNumber& b)
    {
        return !a.WertUngueltig && !b.WertUngueltig;
    }
    // -1, 0 or 1 for a below, equal to or above b; both valid.
    static int vergleiche(const RationalNumber& a, const RationalNumber& b);

    void addiere(const RationalNumber& rechts, bool subtrahieren);
    void addiereUngekuerzt(const RationalNumber& rechts, bool subtrahieren);
    // Assignment of raw fields: the number becomes invalid when asked to or when the denominator is 0.
    void setzeFelder(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt, bool ungueltig);

    std::int64_t Zaehler = 0;  // carries the sign
    std::int64_t Nenner = 1;   // positive, 0 only in an invalid number
    bool Gekuerzt = true;
    bool WertUngueltig = false;
};

} // namespace ravlinrules_52_0
