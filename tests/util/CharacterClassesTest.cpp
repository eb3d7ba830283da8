/*
 * Checks the character classes, the filters that keep one class of characters in their original
 * order, and the digit sum. Digits and letters mean ASCII, and one filter also lets German umlauts
 * and ß through.
 */
#include "util/CharacterClasses.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

TEST(CharacterClasses, AreAsciiOnly)
{
    EXPECT_TRUE(isDigit('0'));
    EXPECT_TRUE(isDigit('9'));
    // '/', '@' and '[' are direct neighbours of the ranges and catch bounds that are off by one.
    EXPECT_FALSE(isDigit('/'));
    EXPECT_FALSE(isDigit(0x0660)); // Arabic-Indic zero
    EXPECT_TRUE(isAsciiLetter('A'));
    EXPECT_TRUE(isAsciiLetter('z'));
    EXPECT_FALSE(isAsciiLetter('@'));
    EXPECT_FALSE(isAsciiLetter('['));
    EXPECT_FALSE(isAsciiLetter(0x00E4));
    EXPECT_TRUE(isAsciiLetterOrDigit('5'));
    EXPECT_FALSE(isAsciiLetterOrDigit('-'));
}

TEST(CharacterFilters, KeepTheirClassInOrder)
{
    const std::string text = "DE 12-3\xC3\xA4\xC3\x9F\xC3\xA9x\xFF" "4";
    EXPECT_EQ(keepDigits(text), "1234");
    EXPECT_EQ(keepDigitsAndLetters(text), "DE123x4");
    EXPECT_EQ(keepDigitsLettersUmlauts(text), "DE123\xC3\xA4\xC3\x9Fx4");
    // À shares the lead byte 0xC3 with the umlauts, so the second byte must decide.
    EXPECT_EQ(keepDigitsLettersUmlauts("\xC3\x84\xC3\x96\xC3\x9C\xC3\xB6\xC3\xBC\xC3\x80"),
              "\xC3\x84\xC3\x96\xC3\x9C\xC3\xB6\xC3\xBC");
}

TEST(DigitSum, AddsTheAsciiDigits)
{
    EXPECT_EQ(digitSum(""), 0);
    EXPECT_EQ(digitSum("a1b23"), 6);
    EXPECT_EQ(digitSum("9999"), 36);
}

} // namespace
} // namespace tovi::util
