// Building rational numbers from integers, fractions and decimal texts, and writing them back as fractions and
// whole numbers.
#include "rules/eval/values/RationalNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "rules/eval/values/DivisionByZero.h"

namespace ravlinrules_52_0 {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(RationalNumberConstruction, IntegersAreWholeReducedNumbers)
{
    // The largest uint32 value must stay 4294967295. Passing through a signed 32-bit integer on
    // the way would turn it into -1.
    const std::vector<std::pair<RationalNumber, std::string>> faelle = {
        {RationalNumber(), "0"},
        {RationalNumber(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {RationalNumber(std::numeric_limits<std::uint32_t>::max()), "4294967295"},
        {RationalNumber(kMax), "9223372036854775807"},
        {RationalNumber(kMin), "-9223372036854775808"},
    };
    for (const auto& [zahl, text] : faelle) {
        EXPECT_EQ(text, zahl.toBruchString());
        EXPECT_EQ(1, zahl.getNenner());
        EXPECT_TRUE(zahl.istGekuerzt());
        EXPECT_FALSE(zahl.istUngueltig());
    }
}

TEST(RationalNumberConstruction, FractionsMoveTheSignToTheNumeratorAndReduce)
{
    struct Fall {
        std::int32_t zaehler;
        std::int32_t nenner;
        const char* bruch;
    };
    // Negating this value overflows 32 bits, so the sign can only be moved after widening: min32 /
    // -1 must give 2147483648, and 1 / min32 must give -1/2147483648.
    const std::int32_t min32 = std::numeric_limits<std::int32_t>::min();
    // A zero numerator keeps its denominator instead of becoming 0/1, but the denominator still
    // loses its sign: 0 over -7 is stored as 0/7.
    const std::vector<Fall> faelle = {
        {6, 4, "3/2"},         {6, -4, "-3/2"},     {-6, -4, "3/2"},  {-6, 4, "-3/2"},
        {min32, -1, "2147483648"}, {min32, min32, "1"}, {1, min32, "-1/2147483648"},
        {0, 100, "0/100"},     {0, -7, "0/7"},       {12, 1, "12"},
    };
    for (const auto& fall : faelle) {
        const RationalNumber zahl(fall.zaehler, fall.nenner);
        EXPECT_EQ(fall.bruch, zahl.toBruchString()) << fall.zaehler << "/" << fall.nenner;
        EXPECT_GT(zahl.getNenner(), 0);
        EXPECT_TRUE(zahl.istGekuerzt());
    }
}

TEST(RationalNumberConstruction, DenominatorZeroIsInvalid)
{
    // A zero denominator does not throw in the constructor. The number becomes invalid whatever
    // the numerator, 0/0 included.
    for (const std::int32_t zaehler : {0, 5, -5}) {
        const RationalNumber zahl(zaehler, 0);
        EXPECT_TRUE(zahl.istUngueltig());
        EXPECT_EQ("Ungueltiger Wert", zahl.toBruchString());
    }
}

TEST(RationalNumberConstruction, ReadsDecimalTexts)
{
    struct Fall {
        std::string text;
        const char* bruch;
    };
    // Digits are collected and other characters skipped, so "1e5" reads as 15 and a text without
    // digits as 0. A minus sign counts wherever it stands, and two of them do not cancel. Only the
    // first comma or point starts the decimals: "1,2.3" has the digits 123 with two places, hence
    // 123/100. In the last row the digits make 2^63, which fits only because the number is
    // negative. Leading zeros use up no range.
    const std::vector<Fall> faelle = {
        {"12,50", "25/2"},
        {"12.50", "25/2"},
        {"1,5", "3/2"},
        {"1.5", "3/2"},
        {"-0.5", "-1/2"},
        {"0.5-", "-1/2"},
        {"0-,5", "-1/2"},
        {"--5", "-5"},
        {"+7", "7"},
        {"1.234,5", "2469/2000"},  // every digit after the first separator is a decimal place
        {"1,2.3", "123/100"},
        {"", "0"},
        {"Wert", "0"},
        {"-", "0"},
        {"0,00", "0/100"},
        {"-0,0", "0/10"},
        {" 1 000 ", "1000"},
        {"Soll 17,25 Taler", "69/4"},
        {"1\xc3\xa9"
         "5",
         "15"},
        {"1e5", "15"},
        {std::string(40, '0') + "42", "42"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"0,000000000000000001", "1/1000000000000000000"},
        {"-922337203685477580,8", "-4611686018427387904/5"},
    };
    for (const auto& fall : faelle) {
        const RationalNumber zahl(fall.text);
        EXPECT_EQ(fall.bruch, zahl.toBruchString()) << fall.text;
        EXPECT_TRUE(zahl.istGekuerzt()) << fall.text;
    }
}

TEST(RationalNumberConstruction, TextsBeyondSixtyFourBitsAreInvalid)
{
    // The collected digits and the power of ten must each fit before anything is reduced.
    for (const char* text : {
             "9223372036854775808",       // one above the largest
             "-9223372036854775809",      // one below the smallest
             "99999999999999999999",      // beyond 64 unsigned bits as well
             "18446744073709551616",      // 2^64 wraps to 0 in 64 bits
             "0,0000000000000000001",     // denominator 10^19
             "1,50000000000000000000000", // would reduce to 3/2, but the digits do not fit
         }) {
        // The braces are needed: with round brackets this line would declare a function instead of
        // a variable.
        const RationalNumber zahl{std::string(text)};
        EXPECT_TRUE(zahl.istUngueltig()) << text;
        EXPECT_EQ("Ungueltiger Wert", zahl.toBruchString()) << text;
    }
}

TEST(RationalNumberConstruction, CopiesAndAssignmentsKeepTheValue)
{
    const RationalNumber original{std::string("-12,50")};
    RationalNumber kopie(original);
    EXPECT_EQ("-25/2", kopie.toBruchString());
    RationalNumber ziel(7);
    ziel = original;
    EXPECT_EQ("-25/2", ziel.toBruchString());
    // The reference makes the next line a self-assignment, which must leave the value untouched.
    RationalNumber& selbst = ziel;
    ziel = selbst;
    EXPECT_EQ("-25/2", ziel.toBruchString());

    RationalNumber ungueltig(1, 0);
    // The invalid state must replace a valid value on assignment, and below it must also survive
    // copy construction.
    ziel = ungueltig;
    EXPECT_TRUE(ziel.istUngueltig());
    kopie.setUngueltig();
    EXPECT_TRUE(RationalNumber(kopie).istUngueltig());
}

TEST(RationalNumberConstruction, ReducingKeepsAZeroNumeratorsDenominator)
{
    RationalNumber null(0, 100);
    // Dividing by the greatest common divisor would turn 0/100 into 0/1, as that divisor is 100
    // when the numerator is 0. Zero therefore has to be left out of the reduction, which keeps the
    // two places of a text such as "0,00" visible.
    null.kuerzen(true);
    EXPECT_EQ("0/100", null.toBruchString());
    RationalNumber zahl(-2, 4);
    zahl.kuerzen(true);
    EXPECT_EQ("-1/2", zahl.toBruchString());
}

TEST(RationalNumberConstruction, ToLongTruncatesTowardsZero)
{
    struct Fall {
        RationalNumber zahl;
        std::int64_t ganz;
    };
    // The fraction is cut off, not floored: -7/2 gives -3, not -4, and -1/3 gives 0. kMin must
    // come through without being negated on the way.
    const std::vector<Fall> faelle = {
        {RationalNumber(7, 2), 3},   {RationalNumber(-7, 2), -3}, {RationalNumber(1, 3), 0},
        {RationalNumber(-1, 3), 0},  {RationalNumber(kMax), kMax}, {RationalNumber(kMin), kMin},
        {RationalNumber(0, 100), 0}, {RationalNumber(std::string("-1234567,89")), -1234567},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.ganz, fall.zahl.toLong()) << fall.zahl.toBruchString();
    }
}

TEST(RationalNumberConstruction, ToLongOfAnInvalidNumberThrowsWithItsFields)
{
    RationalNumber gesetzt(7, 2);
    // Sets only the invalid flag and leaves the numerator 7 and the denominator 2, which the
    // message expected below shows.
    gesetzt.setUngueltig();
    // The fields tell the causes apart: a zero denominator keeps its numerator, as in 5 and 0,
    // while an overflowing sum ends with 0 and 0.
    const std::vector<std::pair<RationalNumber, std::string>> faelle = {
        {RationalNumber(5, 0), "In Class RationalNumber. [Zaehler=5, Nenner=0, Gekuerzt=1, WertUngueltig=1]"},
        {gesetzt, "In Class RationalNumber. [Zaehler=7, Nenner=2, Gekuerzt=1, WertUngueltig=1]"},
        {RationalNumber(kMax) + 1, "In Class RationalNumber. [Zaehler=0, Nenner=0, Gekuerzt=1, WertUngueltig=1]"},
    };
    for (const auto& [zahl, meldung] : faelle) {
        try {
            (void)zahl.toLong();
            // Reached only when toLong() returns normally. Without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no exception for " << meldung;
        } catch (const DivisionByZero& fehler) {
            EXPECT_EQ(meldung, fehler.what());
        }
    }
}

} // namespace
} // namespace ravlinrules_52_0
