// Rounding rational numbers to decimal places and writing them as decimal texts with a comma.
#include "rules/eval/values/RationalNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/rules/eval/values/RationalReference.h"

namespace ravlinrules_52_0 {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// One number with its expected text for each way of rounding. The three text fields follow the
// order of the rundungsart values 0, 1 and 2.
struct RundungsFall {
    RationalNumber zahl;
    int kommastellen;
    const char* halbVonNullWeg;  // rundungsart 0
    // Up means towards plus infinity, not away from zero: -5/2 becomes -2.
    const char* aufrunden;       // rundungsart 1
    // Down means towards minus infinity, so -5/2 becomes -3.
    const char* abrunden;        // rundungsart 2
};

TEST(RationalNumberRounding, EveryWayOfRoundingAtHalvesAndBetween)
{
    // 1/8 at two places is 12.5 hundredths, so the three ways give 13, 13 and 12. A negative
    // number that rounds to zero loses its sign: "-0,005" rounded up is "0,00". kMax at two places
    // still works although kMax * 100 exceeds 64 bits, because the rounded value reduces to a
    // whole number.
    const std::vector<RundungsFall> faelle = {
        {RationalNumber(5, 2), 0, "3", "3", "2"},
        {RationalNumber(-5, 2), 0, "-3", "-2", "-3"},
        {RationalNumber(1, 8), 2, "0,13", "0,13", "0,12"},
        {RationalNumber(-1, 8), 2, "-0,13", "-0,12", "-0,13"},
        {RationalNumber(2, 3), 2, "0,67", "0,67", "0,66"},
        {RationalNumber(-2, 3), 2, "-0,67", "-0,66", "-0,67"},
        {RationalNumber(std::string("2,4999")), 0, "2", "3", "2"},
        {RationalNumber(std::string("-2,4999")), 0, "-2", "-2", "-3"},
        {RationalNumber(std::string("0,005")), 2, "0,01", "0,01", "0,00"},
        {RationalNumber(std::string("-0,005")), 2, "-0,01", "0,00", "-0,01"},
        {RationalNumber(std::string("-0,001")), 2, "0,00", "0,00", "-0,01"},
        {RationalNumber(5), 2, "5,00", "5,00", "5,00"},
        {RationalNumber(0, 100), 1, "0,0", "0,0", "0,0"},
        {RationalNumber(std::string("1234567,895")), 2, "1234567,90", "1234567,90", "1234567,89"},
        {RationalNumber(1, 3), 18, "0,333333333333333333", "0,333333333333333334", "0,333333333333333333"},
        {RationalNumber(kMax), 2, "9223372036854775807,00", "9223372036854775807,00", "9223372036854775807,00"},
        {RationalNumber(kMin), 2, "-9223372036854775808,00", "-9223372036854775808,00", "-9223372036854775808,00"},
        {RationalNumber(kMax) / 2, 0, "4611686018427387904", "4611686018427387904", "4611686018427387903"},
        // 10^19 does not fit in 64 bits.
        {RationalNumber(1, 3), 19, "Ungueltiger Wert", "Ungueltiger Wert", "Ungueltiger Wert"},
        {RationalNumber(5), 40, "Ungueltiger Wert", "Ungueltiger Wert", "Ungueltiger Wert"},
        // The rounded value has a 65-bit numerator over 10 even in lowest terms.
        {RationalNumber(kMax) / 3, 1, "Ungueltiger Wert", "Ungueltiger Wert", "Ungueltiger Wert"},
        {RationalNumber(1, 0), 2, "Ungueltiger Wert", "Ungueltiger Wert", "Ungueltiger Wert"},
    };
    for (const auto& fall : faelle) {
        // The index is the rundungsart passed to toString, so the order of this array matters.
        const char* erwartet[] = {fall.halbVonNullWeg, fall.aufrunden, fall.abrunden};
        for (int art = 0; art < 3; ++art) {
            EXPECT_EQ(erwartet[art], fall.zahl.toString(fall.kommastellen, art))
                << fall.zahl.toBruchString() << " places " << fall.kommastellen << " rundungsart " << art;
        }
    }
}

TEST(RationalNumberRounding, UnknownWaysRoundHalfAwayFromZero)
{
    // Any value other than 1 and 2 acts like 0 and is not rejected: -5/2 gives -3, where rounding
    // up would give -2.
    for (const int art : {3, -1, 99}) {
        EXPECT_EQ("0,13", RationalNumber(1, 8).toString(2, art));
        EXPECT_EQ("-3", RationalNumber(-5, 2).toString(0, art));
    }
}

TEST(RationalNumberRounding, RundeGivesReducedFractions)
{
    struct Fall {
        RationalNumber zahl;
        int kommastellen;
        int art;
        const char* bruch;
    };
    // The result is reduced after rounding: 12,345 becomes 1235/100 and then 247/20. A result of
    // zero keeps the power of ten as its denominator, hence 0/100 for two places.
    const std::vector<Fall> faelle = {
        {RationalNumber(5, 2), 0, 0, "3"},
        {RationalNumber(-5, 2), 0, 1, "-2"},
        {RationalNumber(std::string("12,345")), 2, 0, "247/20"},
        {RationalNumber(std::string("-0,001")), 2, 0, "0/100"},
        {RationalNumber(kMax), 2, 0, "9223372036854775807"},
        {RationalNumber(1, 3), 19, 0, "Ungueltiger Wert"},
    };
    for (const auto& fall : faelle) {
        const RationalNumber gerundet = fall.zahl.runde(fall.kommastellen, fall.art);
        EXPECT_EQ(fall.bruch, gerundet.toBruchString()) << fall.zahl.toBruchString();
    }
    RationalNumber ungueltig(7, 2);
    ungueltig.setUngueltig();
    // An invalid number is returned with its fields as they are, although 7/2 could have been
    // rounded.
    const RationalNumber unveraendert = ungueltig.runde(0, 0);
    EXPECT_TRUE(unveraendert.istUngueltig());
    EXPECT_EQ(7, unveraendert.getZaehler());
    EXPECT_EQ(2, unveraendert.getNenner());
}

TEST(RationalNumberRounding, NegativePlacesThrow)
{
    // The invalid 1/0 is in the list because the check of the places has to come before the check
    // for validity. In the other order it would return quietly instead of throwing.
    for (const RationalNumber& zahl : {RationalNumber(1, 3), RationalNumber(1, 0)}) {
        try {
            (void)zahl.runde(-1, 0);
            ADD_FAILURE() << "runde did not throw";
        } catch (const std::runtime_error& fehler) {
            EXPECT_STREQ("Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert "
                         "fuer 'kommastellen' aufgerufen werden.",
                         fehler.what());
        }
        try {
            (void)zahl.toString(-2, 0);
            ADD_FAILURE() << "toString did not throw";
        } catch (const std::runtime_error& fehler) {
            // The message names toString, so toString must check the places itself before it
            // relies on runde, whose message names another method.
            EXPECT_STREQ("Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen "
                         "Wert fuer 'kommastellen' aufgerufen werden.",
                         fehler.what());
        }
    }
}

// A locale that groups thousands, as a German user locale does.
struct GroupingPunct : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // This is the character with the code 3, not the digit '3'. It asks for groups of three
    // digits, repeated to the left.
    std::string do_grouping() const override { return "\3"; }
};

TEST(RationalNumberRounding, TextsIgnoreTheProcessLocale)
{
    // The locale object takes ownership of the new facet, so it must not be deleted here. The call
    // returns the previous global locale, which is kept for restoring.
    const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    // Both texts have to be built while the grouping locale is in force, since streams created now
    // pick it up. Number output that followed it would give "-1.234.567".
    const std::string dezimal = RationalNumber(std::string("-1234567,891")).toString(2, 0);
    const std::string bruch = RationalNumber(-1234567, 1000).toBruchString();
    // Restored before the expectations, so that neither their messages nor later tests run under
    // the grouping locale.
    std::locale::global(vorher);
    EXPECT_EQ("-1234567,89", dezimal);
    EXPECT_EQ("-1234567/1000", bruch);
}

// Random values and places against the exact model: the text, read back, is the model's rounded value, with
// exactly the asked number of places.
TEST(RationalNumberRounding, RandomValuesMatchTheExactModel)
{
    std::mt19937_64 zufall(4711);
    const std::vector<std::int64_t> raender = {kMin, kMin + 1, kMax, kMax - 1, 0, 1, -1, 5, -5};
    for (int fall = 0; fall < 4000; ++fall) {
        // Every fourth case takes an edge value. The others shift a signed random number right by
        // 0 to 63 bits, which keeps the sign and varies the magnitude.
        const std::int64_t z = fall % 4 == 0 ? raender[zufall() % raender.size()]
                                             : static_cast<std::int64_t>(zufall()) >> (zufall() % 64);
        // The shift of at least one bit keeps the value from turning negative, and max replaces a
        // zero by 1, so the division below gives a valid number.
        const std::int64_t n = std::max<std::int64_t>(1, static_cast<std::int64_t>(zufall() >> (1 + zufall() % 63)));
        // Ranges from 0 to 20 and so goes past 18, the largest power of ten that fits in a signed
        // 64-bit integer.
        const int kommastellen = static_cast<int>(zufall() % 21);
        // The value 3 is drawn on purpose to cover the fallback for unknown ways of rounding.
        const int art = static_cast<int>(zufall() % 4);
        const RationalNumber zahl = RationalNumber(z) / RationalNumber(n);
        // The model starts from the fields of the number itself, so a difference found below comes
        // from the rounding and not from the division that made the operand.
        referenz::Bruch modell;
        modell.gueltig = true;
        modell.zaehler = zahl.getZaehler();
        modell.nenner = zahl.getNenner();
        const referenz::Bruch soll = referenz::gerundet(modell, kommastellen, art);
        const std::string wo = zahl.toBruchString() + " places " + std::to_string(kommastellen) + " rundungsart " +
                               std::to_string(art);

        const RationalNumber gerundet = zahl.runde(kommastellen, art);
        const std::string text = zahl.toString(kommastellen, art);
        // Validity has to agree before any field is read, so this one ends the test at once.
        ASSERT_EQ(!soll.gueltig, gerundet.istUngueltig()) << wo;
        if (!soll.gueltig) {
            EXPECT_EQ("Ungueltiger Wert", text) << wo;
            continue;
        }
        EXPECT_EQ(soll.zaehler, referenz::Ganz(gerundet.getZaehler())) << wo;
        EXPECT_EQ(soll.nenner, referenz::Ganz(gerundet.getNenner())) << wo;
        const referenz::Bruch gelesen = referenz::dezimalwert(text);
        // Compares by value, because the text keeps trailing zeros, as in "5,00", while the
        // model's fraction is reduced.
        EXPECT_EQ(0, referenz::vergleich(gelesen, soll)) << wo << " text " << text;
        const auto komma = text.find(',');
        // For "0,13" with two places the comma must be at 4 - 2 - 1 = 1. With no places there must
        // be no comma at all, so find() has to return npos.
        EXPECT_EQ(kommastellen == 0 ? std::string::npos : text.size() - static_cast<std::size_t>(kommastellen) - 1,
                  komma)
            << wo << " text " << text;
    }
}

} // namespace
} // namespace ravlinrules_52_0
