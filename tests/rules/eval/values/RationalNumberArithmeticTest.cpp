// Arithmetic and comparisons of rational numbers: fixed edge cases at the ends of the 64-bit range, and a table of
// random operands checked against an exact model in arbitrary-precision integers.
#include "rules/eval/values/RationalNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/rules/eval/values/RationalReference.h"

namespace ravlinrules_52_0 {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// The range is lopsided: kMin is -2^63, but +2^63 does not exist in 64 bits. Negating kMin or
// moving its sign away from a denominator is therefore where results turn invalid.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Builds a fraction from 64-bit parts by dividing two whole numbers, so the result is already
// reduced and has its sign in the numerator. It relies on operator/, which is itself under test
// here.
RationalNumber bruch(std::int64_t zaehler, std::int64_t nenner)
{
    return RationalNumber(zaehler) / RationalNumber(nenner);
}

std::string text(const RationalNumber& zahl) { return zahl.toBruchString(); }

TEST(RationalNumberArithmetic, EdgeCases)
{
    struct Fall {
        RationalNumber ergebnis;
        const char* erwartet;
    };
    // Expected texts show the exact stored fraction, so they also fix the denominator of a zero.
    // 1/2 - 1/2 stays over the common denominator as 0/2. 0/100 * 7/3 gives 0/300, while 0/100 *
    // 10/3 gives 0/30, because the 10 cancels against the 100 first. In the same way 1/kMax +
    // 1/(kMax - 1) must be invalid: the denominators share no factor and their product needs far
    // more than 64 bits.
    const std::vector<Fall> faelle = {
        {RationalNumber(1, 2) + RationalNumber(1, 3), "5/6"},
        {RationalNumber(1, 2) - RationalNumber(1, 2), "0/2"},
        {RationalNumber(1, 2) - RationalNumber(3, 4), "-1/4"},
        {RationalNumber(0, 100) + RationalNumber(0, 3), "0/300"},
        {RationalNumber(0, 100) * RationalNumber(7, 3), "0/300"},
        {RationalNumber(0, 100) * RationalNumber(10, 3), "0/30"},
        {RationalNumber(0, 100) / RationalNumber(7, 3), "0/700"},
        {RationalNumber(2, 3) * RationalNumber(9, 4), "3/2"},
        {RationalNumber(1, 2) / RationalNumber(-1, 3), "-3/2"},
        {RationalNumber(-1, 2) / RationalNumber(-1, 3), "3/2"},
        {RationalNumber(kMax) + 1, "Ungueltiger Wert"},
        {RationalNumber(kMin) - 1, "Ungueltiger Wert"},
        {RationalNumber(kMax) - 1, "9223372036854775806"},
        {RationalNumber(kMax) * 2, "Ungueltiger Wert"},
        {RationalNumber(kMin) * -1, "Ungueltiger Wert"},
        {RationalNumber(kMin) / -1, "Ungueltiger Wert"},
        {RationalNumber(kMin) / 2, "-4611686018427387904"},
        {RationalNumber(kMin) / RationalNumber(kMin), "1"},
        {RationalNumber(kMin) * RationalNumber(1, 2), "-4611686018427387904"},
        {RationalNumber(kMax) + RationalNumber(kMin), "-1"},
        // The sum of the numerators leaves 64 bits, the reduced sum does not.
        {bruch(kMax, 2) + bruch(kMax, 2), "9223372036854775807"},
        {bruch(kMax, 3) + bruch(kMax, 6), "9223372036854775807/2"},
        // -1/2^63 has no positive 64-bit denominator; 2/-2^63 reduces to one.
        {RationalNumber(1) / RationalNumber(kMin), "Ungueltiger Wert"},
        {RationalNumber(2) / RationalNumber(kMin), "-1/4611686018427387904"},
        // 2^63 / -15 fits once the sign has moved to the numerator.
        {bruch(4294967296, 3) / bruch(-5, 2147483648), "-9223372036854775808/15"},
        {RationalNumber(1, 3) / 0, "Ungueltiger Wert"},
        {RationalNumber(1, 3) / RationalNumber(0, 100), "Ungueltiger Wert"},
        {RationalNumber(1, 0) + 1, "Ungueltiger Wert"},
        {RationalNumber(1) * RationalNumber(1, 0), "Ungueltiger Wert"},
        {bruch(1, kMax) + bruch(1, kMax - 1), "Ungueltiger Wert"},
        {bruch(1, kMax) * bruch(kMax, 7), "1/7"},
        {7 - RationalNumber(1, 2), "13/2"},
        {3 * RationalNumber(1, 6), "1/2"},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(faelle[i].erwartet, text(faelle[i].ergebnis)) << "case " << i;
        // Zero results such as 0/300 must report themselves as reduced too, although 300 could
        // still be divided out.
        if (!faelle[i].ergebnis.istUngueltig()) {
            EXPECT_TRUE(faelle[i].ergebnis.istGekuerzt()) << "case " << i;
        }
    }
}

// One variable runs through every step, so each expectation depends on the one before: 1/2, 5/6,
// -1/6, -1/2, 2, 4, then invalid.
TEST(RationalNumberArithmetic, CompoundFormsChangeTheLeftOperand)
{
    RationalNumber zahl(1, 2);
    zahl += RationalNumber(1, 3);
    EXPECT_EQ("5/6", text(zahl));
    zahl -= 1;
    EXPECT_EQ("-1/6", text(zahl));
    zahl *= 3;
    EXPECT_EQ("-1/2", text(zahl));
    zahl /= RationalNumber(-1, 4);
    EXPECT_EQ("2", text(zahl));
    // Both operands are the same object. The operator must not overwrite a field of the left side
    // that it still has to read from the right side.
    zahl += zahl;
    EXPECT_EQ("4", text(zahl));
    // Division by zero does not throw but makes the number invalid, and the addition that follows
    // cannot bring it back.
    zahl /= 0;
    EXPECT_TRUE(zahl.istUngueltig());
    zahl += 1;
    EXPECT_TRUE(zahl.istUngueltig());
}

TEST(RationalNumberArithmetic, UnaryOperations)
{
    struct Fall {
        RationalNumber ergebnis;
        const char* erwartet;
    };
    // For kMin both the negation and the absolute value would be 2^63, and the reciprocal would
    // need 2^63 as its denominator, so all three are invalid. kMax has no such problem. The
    // reciprocal of zero is invalid as well, whatever denominator the zero has.
    const std::vector<Fall> faelle = {
        {-RationalNumber(2, 3), "-2/3"},
        {-RationalNumber(kMax), "-9223372036854775807"},
        {-RationalNumber(kMin), "Ungueltiger Wert"},
        {RationalNumber(-5, 3).abs(), "5/3"},
        {RationalNumber(5, 3).abs(), "5/3"},
        {RationalNumber(kMin).abs(), "Ungueltiger Wert"},
        {RationalNumber(-2, 3).reciprocal(), "-3/2"},
        {RationalNumber(2, 3).reciprocal(), "3/2"},
        {RationalNumber(kMax).reciprocal(), "1/9223372036854775807"},
        {RationalNumber(kMin).reciprocal(), "Ungueltiger Wert"},
        {RationalNumber(0, 100).reciprocal(), "Ungueltiger Wert"},
        {RationalNumber(1, 0).reciprocal(), "Ungueltiger Wert"},
        {-RationalNumber(1, 0), "Ungueltiger Wert"},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(faelle[i].erwartet, text(faelle[i].ergebnis)) << "case " << i;
    }
}

// Invalid numbers behave much like a floating-point NaN, but more strictly, since != is false as
// well.
TEST(RationalNumberComparison, InvalidNumbersCompareFalseEvenWithThemselves)
{
    const RationalNumber ungueltig = RationalNumber(1) / 0;
    // The list covers the number itself, valid numbers and an invalid number made in another way,
    // through a zero denominator instead of a division.
    for (const RationalNumber& andere : {ungueltig, RationalNumber(0), RationalNumber(kMin), RationalNumber(1, 0)}) {
        EXPECT_FALSE(ungueltig == andere);
        // Because == and != are both false here, !(a == b) and a != b are not interchangeable.
        // Code that must notice invalid operands has to call istUngueltig().
        EXPECT_FALSE(ungueltig != andere);
        EXPECT_FALSE(ungueltig < andere);
        EXPECT_FALSE(ungueltig <= andere);
        EXPECT_FALSE(ungueltig > andere);
        EXPECT_FALSE(ungueltig >= andere);
        // The same six comparisons with the sides swapped, since the check has to cover an invalid
        // right operand too.
        EXPECT_FALSE(andere == ungueltig);
        EXPECT_FALSE(andere != ungueltig);
        EXPECT_FALSE(andere < ungueltig);
        EXPECT_FALSE(andere <= ungueltig);
        EXPECT_FALSE(andere > ungueltig);
        EXPECT_FALSE(andere >= ungueltig);
    }
}

TEST(RationalNumberComparison, OrdersByValue)
{
    struct Fall {
        RationalNumber a;
        RationalNumber b;
        int ordnung;  // -1 a < b, 0 equal, 1 a > b
    };
    // Zero compares by value, so 0/100 equals 0 although the two print differently. (kMax -
    // 1)/kMax against kMax/(kMax - 1) is just below one against just above one, and
    // cross-multiplying them gives products of about 126 bits, so a comparison in 64 bits would
    // overflow.
    const std::vector<Fall> faelle = {
        {RationalNumber(1, 3), RationalNumber(1, 2), -1},
        {RationalNumber(0, 100), RationalNumber(0), 0},
        {RationalNumber(std::string("1,50")), RationalNumber(3, 2), 0},
        {RationalNumber(kMin), RationalNumber(kMax), -1},
        {bruch(kMax - 1, kMax), bruch(kMax, kMax - 1), -1},
        {bruch(kMin, kMax), RationalNumber(-1), -1},
        {RationalNumber(-1, 2), RationalNumber(-1, 3), -1},
        {RationalNumber(7), 7, 0},
        {RationalNumber(15, 2), 7, 1},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const auto& [a, b, ordnung] = faelle[i];
        // All six operators are derived from the one expected sign, so none of them can disagree
        // with the others unnoticed.
        EXPECT_EQ(ordnung < 0, a < b) << "case " << i;
        EXPECT_EQ(ordnung <= 0, a <= b) << "case " << i;
        EXPECT_EQ(ordnung > 0, a > b) << "case " << i;
        EXPECT_EQ(ordnung >= 0, a >= b) << "case " << i;
        EXPECT_EQ(ordnung == 0, a == b) << "case " << i;
        EXPECT_EQ(ordnung != 0, a != b) << "case " << i;
        EXPECT_FALSE(a < a) << "case " << i;
    }
    // The integer stands on the left here, which needs a conversion or an overload of its own.
    EXPECT_TRUE(5 < RationalNumber(11, 2));
}

// Operands drawn from the classes that matter: small values, amounts with customary denominators, values near the
// ends of the 64-bit range and arbitrary 64-bit values.
class ZufallsOperanden {
public:
    // The same seed gives the same sequence of operands, so a failing case can be repeated.
    explicit ZufallsOperanden(std::uint64_t saat) : zufall(saat) {}

    std::int64_t zaehler()
    {
        switch (zufall() % 6) {
        case 0:
            return klein();
        case 1:
            // The remainder runs from 0 to 2 * 10^12, so the result covers -10^12 to 10^12, both
            // ends included.
            return static_cast<std::int64_t>(zufall() % 2000000000001) - 1000000000000;
        case 2:
            return rand();
        case 3:
            // Shifting by 1 to 63 bits clears the top bit, so the cast cannot turn negative and
            // the sign can be applied without overflow. The varying shift spreads the values over
            // all magnitudes instead of bunching them near 2^63.
            return (zufall() % 2 == 0 ? 1 : -1) * static_cast<std::int64_t>(zufall() >> (1 + zufall() % 63));
        // Takes two of the six remainders, 4 and 5, so about a third of the numerators are edge
        // values.
        default:
            return nah();
        }
    }

    // Returns a value from 1 to kMax, never zero or negative, which keeps every operand built from
    // it valid.
    std::int64_t nenner()
    {
        static const std::vector<std::int64_t> ueblich = {1, 1, 2, 3, 4, 5, 7, 10, 12, 100, 1000, 360, 1000000};
        std::int64_t n = 0;
        switch (zufall() % 5) {
        case 0:
        case 1:
            n = ueblich[zufall() % ueblich.size()];
            break;
        case 2:
            n = klein();
            break;
        case 3:
            n = rand();
            break;
        default:
            n = nah();
            break;
        }
        // Zero becomes 1 and negative values lose their sign. kMin is replaced by kMax because
        // -kMin overflows a signed 64-bit integer.
        return n == 0 ? 1 : (n < 0 ? (n == kMin ? kMax : -n) : n);
    }

private:
    // Ranges from -1000 to 1000, zero included.
    std::int64_t klein() { return static_cast<std::int64_t>(zufall() % 2001) - 1000; }
    // Uses all 64 random bits, so any value of the type can come up, kMin too.
    std::int64_t rand() { return static_cast<std::int64_t>(zufall()); }
    std::int64_t nah()
    {
        static const std::vector<std::int64_t> raender = {kMin, kMin + 1, kMax, kMax - 1, kMax / 2, kMin / 2,
                                                          std::int64_t{1} << 62, 4294967296, -4294967296, 0, 1, -1};
        return raender[zufall() % raender.size()];
    }

    // Shared by all the draws, each of which advances it. Adding, removing or reordering a draw
    // changes every operand that follows.
    std::mt19937_64 zufall;
};

// Compares a computed number with the model and reports both in the failure text. It asks for the
// same numerator and denominator, not just the same value, so an unreduced 2/4 fails against 1/2.
testing::AssertionResult stimmt(const RationalNumber& ist, const referenz::Bruch& soll)
{
    // The two sides store opposite flags, hence the negation: they must agree on whether the
    // result is valid at all.
    if (ist.istUngueltig() != !soll.gueltig) {
        return testing::AssertionFailure() << "got " << ist.toBruchString() << ", expected "
                                           << (soll.gueltig ? soll.zaehler.str() + "/" + soll.nenner.str()
                                                            : std::string("invalid"));
    }
    // The 64-bit fields are widened to the model's integer type before comparing, because
    // narrowing the model's value could hide a difference.
    if (soll.gueltig && (referenz::Ganz(ist.getZaehler()) != soll.zaehler ||
                         referenz::Ganz(ist.getNenner()) != soll.nenner || !ist.istGekuerzt())) {
        return testing::AssertionFailure() << "got " << ist.toBruchString() << ", expected " << soll.zaehler.str()
                                           << "/" << soll.nenner.str();
    }
    return testing::AssertionSuccess();
}

TEST(RationalNumberArithmetic, RandomOperandsMatchTheExactModel)
{
    ZufallsOperanden operanden(20261227);
    for (int fall = 0; fall < 6000; ++fall) {
        // The four draws are separate statements so that their order is fixed.
        const std::int64_t za = operanden.zaehler();
        const std::int64_t na = operanden.nenner();
        const std::int64_t zb = operanden.zaehler();
        const std::int64_t nb = operanden.nenner();
        const RationalNumber a = bruch(za, na);
        const RationalNumber b = bruch(zb, nb);
        // The model takes the same route as bruch, two whole numbers and then a quotient, so that
        // the denominators of zero values agree as well.
        const referenz::Bruch ra = referenz::quotient(referenz::gekuerzt(za, 1), referenz::gekuerzt(na, 1));
        const referenz::Bruch rb = referenz::quotient(referenz::gekuerzt(zb, 1), referenz::gekuerzt(nb, 1));
        const std::string wo = std::to_string(za) + "/" + std::to_string(na) + " and " + std::to_string(zb) + "/" +
                               std::to_string(nb);
        // ASSERT ends the test here, because with a wrong operand every result below would be
        // wrong too.
        ASSERT_TRUE(stimmt(a, ra)) << wo;
        ASSERT_TRUE(stimmt(b, rb)) << wo;

        EXPECT_TRUE(stimmt(a + b, referenz::summe(ra, rb, false))) << wo << " +";
        EXPECT_TRUE(stimmt(a - b, referenz::summe(ra, rb, true))) << wo << " -";
        EXPECT_TRUE(stimmt(a * b, referenz::produkt(ra, rb))) << wo << " *";
        // A numerator may be drawn as zero, so this also meets division by zero, where both sides
        // must come out invalid.
        EXPECT_TRUE(stimmt(a / b, referenz::quotient(ra, rb))) << wo << " /";
        EXPECT_TRUE(stimmt(-a, referenz::negiert(ra))) << wo << " negated";

        // Both operands are valid at this point since the drawn denominators are at least 1.
        // Otherwise all comparisons would be false and none of the expected signs could match.
        const int ordnung = referenz::vergleich(ra, rb);
        EXPECT_EQ(ordnung < 0, a < b) << wo;
        EXPECT_EQ(ordnung == 0, a == b) << wo;
        EXPECT_EQ(ordnung > 0, a > b) << wo;
        EXPECT_EQ(ordnung != 0, a != b) << wo;

        // Valid operands also mean that toLong() does not throw. It must match the model's integer
        // division, which drops the fraction: -7/2 gives -3.
        EXPECT_EQ(referenz::Ganz(a.toLong()), ra.zaehler / ra.nenner) << wo;
    }
}

} // namespace
} // namespace ravlinrules_52_0
