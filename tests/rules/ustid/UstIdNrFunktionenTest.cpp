// The digit arithmetic of the VAT-number validators: digit lists, whole-text numbers, sums and remainders.
#include "rules/ustid/UstIdNrFunktionen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using namespace UstIdNrFunktionen;

// Pins down the helpers that turn text into digits or numbers and those that compute sums,
// remainders and check digits from them. Each parser reports bad input in its own way: ziffernVon
// with an empty list, restModulo with -1 and ganzeZahl with an empty optional. The later tests
// feed digit lists straight into the sum helpers.
TEST(UstIdNrFunktionenTest, ZiffernVonIsEmptyAsSoonAsOneCharacterIsNoDigit)
{
    EXPECT_EQ((std::vector<int>{0, 8, 1, 5}), ziffernVon("0815"));
    EXPECT_EQ((std::vector<int>{9}), ziffernVon("9"));
    for (const char* text : {"", "08a5", "0815 ", "-1", "+1", "1.5", "\xd9\xa3"}) {
        EXPECT_TRUE(ziffernVon(text).empty()) << text;
    }
}

TEST(UstIdNrFunktionenTest, VerdoppelteQuersummeAddsTheDigitsOfTheDoubledDigit)
{
    // From 5 on the doubled digit has two places: 7 gives 14, and 1 + 4 = 5.
    const int erwartet[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(erwartet[d], verdoppelteQuersumme(d)) << d;
    }
}

TEST(UstIdNrFunktionenTest, RestModuloWorksBeyondSixtyFourBits)
{
    EXPECT_EQ(2, restModulo("1234567890", 97));
    // Empty text counts as 0 here, not as an error, so a caller cannot detect missing digits by
    // the result -1.
    EXPECT_EQ(0, restModulo("", 97));
    EXPECT_EQ(0, restModulo("0000", 11));
    // 10^30 + 1, far beyond 64 bits: 10^30 mod 97 is 85.
    EXPECT_EQ(86, restModulo("1000000000000000000000000000001", 97));
    EXPECT_EQ(-1, restModulo("12a4", 97));
}

TEST(UstIdNrFunktionenTest, RestModuloAcrossPiecesAndUpToTheLargestModulus)
{
    struct Fall {
        std::string ziffern;
        int modul;
        int rest;
    };
    // Lengths 9, 10, 18 and 19 lie on both sides of a nine-digit piece. Nine nines leave 33 modulo
    // 97, and one more 9 gives 339, which leaves 48. In the largest case 2147483646 is carried
    // into the last piece, and 2147483646999999999 still fits into 64 signed bits.
    const Fall faelle[] = {
        {"999999999", 97, 33},
        {"9999999999", 97, 48},
        {"999999999999999999", 97, 88},
        {"9999999999999999999", 97, 16},
        {std::string(40, '9'), 2147483647, 2144161950},
        {"1" + std::string(27, '0'), 2147483647, 881703276},
        // the remainder m - 1 after eighteen digits, then nine nines: the largest intermediate value
        {"100000002679076109999999999", 2147483647, 2147483646},
        {std::string(27, '9'), 1, 0},
        {std::string(30, '9') + "x", 97, -1},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.rest, restModulo(fall.ziffern, fall.modul)) << fall.ziffern << " mod " << fall.modul;
    }
}

TEST(UstIdNrFunktionenTest, GanzeZahlTakesOnlyPlainDigits)
{
    EXPECT_EQ(std::optional<std::int64_t>(42), ganzeZahl("0042"));
    EXPECT_EQ(std::optional<std::int64_t>(0), ganzeZahl("0"));
    EXPECT_EQ(std::optional<std::int64_t>(999999999999999999), ganzeZahl("999999999999999999"));
    // The last text consists of digits alone but exceeds the range of a signed 64-bit integer, so
    // it must yield no value instead of an overflowed one.
    for (const char* text : {"", "+42", "-42", " 42", "42 ", "4 2", "4x", "0x10", "1e3", "9999999999999999999"}) {
        EXPECT_FALSE(ganzeZahl(text).has_value()) << text;
    }
}

TEST(UstIdNrFunktionenTest, GanzeZahlOfAPieceStaysInsideTheText)
{
    // The arguments after the text are start and length. A piece that runs past the end is refused
    // rather than shortened, a start beyond the text gives no value, and an empty piece is no
    // number.
    EXPECT_EQ(std::optional<std::int64_t>(345), ganzeZahl("123456", 2, 3));
    EXPECT_EQ(std::optional<std::int64_t>(56), ganzeZahl("123456", 4, 2));
    EXPECT_FALSE(ganzeZahl("123456", 5, 2).has_value());
    EXPECT_FALSE(ganzeZahl("123456", 7, 1).has_value());
    EXPECT_FALSE(ganzeZahl("123456", 6, 0).has_value());
    EXPECT_FALSE(ganzeZahl("12+456", 1, 3).has_value());
}

TEST(UstIdNrFunktionenTest, WeightedAndLuhnSums)
{
    const std::vector<int> z{1, 2, 3, 4, 5};
    // The last argument is the index of the first digit to be weighted; without it the sum starts
    // at index 0.
    EXPECT_EQ(1 * 2 + 2 * 3, gewichteteSumme(z, {1, 2}, 1));
    EXPECT_EQ(5 * 1 + 4 * 2 + 3 * 3 + 2 * 4 + 1 * 5, gewichteteSumme(z, {5, 4, 3, 2, 1}));
    // Doubled digit sums at 1, 3, 5: 2 + 2 + 6 + 4 + 1 (10 -> 1).
    EXPECT_EQ(15, luhnSumme(z, 0, 5, true));
    // Doubled at 2 and 4: 1 + 4 + 3 + 8 + 5.
    EXPECT_EQ(21, luhnSumme(z, 0, 5, false));
    // The bounds are a start index and an exclusive end, so only 3 and 4 count. The flag says
    // whether the first digit of the range is doubled; here it is not, and 4 becomes 8.
    EXPECT_EQ(3 + 8, luhnSumme(z, 2, 4, false));
}

TEST(UstIdNrFunktionenTest, Iso7064Mod11_10)
{
    struct Fall {
        const char* ziffern;
        int pruefziffer;
    };
    // For eight zeros the running product starts at 10 and goes through 9, 7, 3, 6, 1, 2, 4 and 8,
    // so the check digit is 11 - 8 = 3 and not 0.
    for (const Fall& f : {Fall{"13669597", 6}, {"81115685", 7}, {"01234567", 9}, {"00000000", 3}, {"99999999", 5}}) {
        EXPECT_EQ(f.pruefziffer, iso7064Mod11_10(ziffernVon(f.ziffern), 8)) << f.ziffern;
    }
}

} // namespace
} // namespace ravlinrules_52_0
