/*
 * Checks the conversions between numbers and texts with a decimal comma: writing, tidying,
 * grouping, testing and reading them. The tidying functions change the form of a text without
 * proving that it is a number; the is... and has... functions answer that. The readers here are
 * lenient and give zero, a limit or an infinity where a text has no usable value. The expected
 * texts hold under the classic global locale, which the last test confirms.
 */
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tovi::util {
namespace {

TEST(FormatDecimal, WritesFixedPointWithDecimalComma)
{
    EXPECT_EQ(formatDecimal(2.5, 2), "2,50");
    EXPECT_EQ(formatDecimal(-0.125, 1), "-0,1");
    EXPECT_EQ(formatDecimal(1234.5678, 0), "1235");
    // A negative count of decimals acts as in printf, where it means the default of six.
    EXPECT_EQ(formatDecimal(0.5, -1), "0,500000");
}

TEST(FormatDecimal, NeitherOverflowsNorCutsHugeValues)
{
    const std::string text = formatDecimal(std::numeric_limits<double>::max(), 3);
    // The largest double has 309 digits before the comma; the comma and three decimals add 4. A
    // fixed buffer of ordinary size would not hold this text.
    EXPECT_EQ(text.size(), 309u + 4u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(text.substr(text.size() - 4), ",000");
    // One sign, 301 digits for 1e300, then the comma and two decimals.
    EXPECT_EQ(formatDecimal(-1e300, 2).size(), 1u + 301u + 3u);
}

// Shared by the three suites below, which each turn one text into another.
struct TextCase {
    const char* text;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class NormalizeNumberText : public ::testing::TestWithParam<TextCase> {};
TEST_P(NormalizeNumberText, KeepsSignAndNumber)
{
    EXPECT_EQ(normalizeNumberText(GetParam().text), GetParam().expected);
}
// Blanks and a plus go, a minus stays, and a 0 is put in front if no digit follows the sign: " -,5
// " becomes "-0,5". The rest is not checked, so "abc" becomes "0abc". A blank text stays empty.
INSTANTIATE_TEST_SUITE_P(Texts, NormalizeNumberText, ::testing::Values(
    TextCase{" -,5 ", "-0,5"}, TextCase{"+12", "12"}, TextCase{"+", "0"}, TextCase{"-", "-0"},
    TextCase{"abc", "0abc"}, TextCase{"", ""}, TextCase{" \t", ""}, TextCase{"- 7", "-7"}, TextCase{"12,5", "12,5"}));

class NormalizeDecimalText : public ::testing::TestWithParam<TextCase> {};
TEST_P(NormalizeDecimalText, DropsSuperfluousLeadingZeros)
{
    EXPECT_EQ(normalizeDecimalText(GetParam().text), GetParam().expected);
}
// Leading zeros go as long as a digit follows, so "000" keeps one and "00,50" becomes "0,50". No
// zero is added before a comma, but the empty text becomes "0", unlike in normalizeNumberText().
INSTANTIATE_TEST_SUITE_P(Texts, NormalizeDecimalText, ::testing::Values(
    TextCase{"007", "7"}, TextCase{"000", "0"}, TextCase{"00,50", "0,50"}, TextCase{" -0012,5", "-12,5"},
    TextCase{",5", ",5"}, TextCase{"-0", "-0"}, TextCase{"+5", "5"}, TextCase{"", "0"}, TextCase{"100", "100"}));

class GroupThousands : public ::testing::TestWithParam<TextCase> {};
TEST_P(GroupThousands, PutsPointsBetweenGroupsOfThree)
{
    EXPECT_EQ(groupThousands(GetParam().text), GetParam().expected);
}
// Groups are counted leftwards from the comma or the end, and decimals are left alone. The sign is
// no digit of a group, so "-123" gets no point after the minus.
INSTANTIATE_TEST_SUITE_P(Texts, GroupThousands, ::testing::Values(
    TextCase{"1000000", "1.000.000"}, TextCase{"1234567,89", "1.234.567,89"}, TextCase{"-1234", "-1.234"},
    TextCase{"123", "123"}, TextCase{"-123", "-123"}, TextCase{"+123456", "+123.456"}, TextCase{"", ""},
    TextCase{",5", ",5"}, TextCase{"1,234,5", "1,.234,5"}, TextCase{"x-1234", "-1.234"}));

TEST(IntegerTexts, NormaliseSignAndPad)
{
    EXPECT_EQ(stripSign(" + 12 "), "12");
    // One sign is removed, so the second minus stays.
    EXPECT_EQ(stripSign("--1"), "-1");
    EXPECT_EQ(unsignedNumberText(" - "), "0");
    EXPECT_EQ(unsignedNumberText("-42"), "42");
    EXPECT_EQ(normalizeIntegerText(" -12 "), "-12");
    EXPECT_EQ(normalizeIntegerText("+3"), "3");
    // The width counts digits without the sign: "-5" at width 3 gets two zeros after the minus. A
    // number that is already longer is not cut.
    EXPECT_EQ(zeroPadNumberText(" -5", 3), "-005");
    EXPECT_EQ(zeroPadNumberText("42", 4), "0042");
    EXPECT_EQ(zeroPadNumberText("", 2), "00");
    EXPECT_EQ(zeroPadNumberText("12345", 2), "12345");
}

// isDecimalText() accepts texts without a digit, such as "-" and ",", so a true result does not
// promise a number. isIntegerText() asks for a digit, while isAllDigits() holds for the empty text
// because no character breaks the rule.
TEST(NumberChecks, TellDecimalAndIntegerTexts)
{
    EXPECT_TRUE(isDecimalText("12,5"));
    EXPECT_TRUE(isDecimalText(" -12 "));
    EXPECT_TRUE(isDecimalText("-"));
    EXPECT_TRUE(isDecimalText(","));
    EXPECT_FALSE(isDecimalText("1,2,3"));
    EXPECT_FALSE(isDecimalText(""));
    EXPECT_FALSE(isDecimalText("1.5"));
    EXPECT_TRUE(isIntegerText(" -42 "));
    EXPECT_FALSE(isIntegerText("4,2"));
    EXPECT_FALSE(isIntegerText("-"));
    EXPECT_FALSE(isIntegerText(""));
    EXPECT_TRUE(isAllDigits("0123"));
    EXPECT_TRUE(isAllDigits(""));
    EXPECT_FALSE(isAllDigits(" 1"));
    EXPECT_FALSE(isAllDigits("+1"));
    EXPECT_TRUE(hasTwoDecimals("12,50"));
    EXPECT_TRUE(hasTwoDecimals(" -0,05 "));
    EXPECT_FALSE(hasTwoDecimals("12,5"));
    EXPECT_TRUE(hasTwoDecimals(",50"));
    EXPECT_FALSE(hasTwoDecimals("12,505"));
}

// Unlike toBool(), an unknown word is false here and raises nothing, and blanks are not trimmed: "
// 1" is false.
TEST(IsTrue, IsLenient)
{
    for (const char* text : {"true", "YES", "Ja", "ok", "1"}) {
        EXPECT_TRUE(isTrue(text)) << text;
    }
    for (const char* text : {"false", "0", "", " 1", "nein", "2"}) {
        EXPECT_FALSE(isTrue(text)) << text;
    }
}

TEST(ParseDecimal, GivesZeroForNonNumbers)
{
    EXPECT_DOUBLE_EQ(parseDecimal(" 1,5 "), 1.5);
    EXPECT_DOUBLE_EQ(parseDecimal("-,25"), -0.25);
    EXPECT_DOUBLE_EQ(parseDecimal("42"), 42.0);
    EXPECT_DOUBLE_EQ(parseDecimal("abc"), 0.0);
    // The point is no decimal sign here, and the text is not read up to it either: the result is
    // 0, not 1.
    EXPECT_DOUBLE_EQ(parseDecimal("1.5"), 0.0);
    EXPECT_DOUBLE_EQ(parseDecimal(""), 0.0);
    EXPECT_DOUBLE_EQ(parseDecimal("-"), 0.0);
    EXPECT_FLOAT_EQ(parseDecimalFloat("2,5"), 2.5f);
}

TEST(ParseDecimalFloat, TurnsValuesBeyondFloatIntoInfinities)
{
    // 1 followed by 50 zeros fits a double but is beyond the largest float, about 3.4e38.
    const std::string huge = "1" + std::string(50, '0');
    EXPECT_EQ(parseDecimalFloat(huge), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseDecimalFloat("-" + huge), -std::numeric_limits<float>::infinity());
}

TEST(ParseInteger64, CutsTheFraction)
{
    EXPECT_EQ(parseInteger64("-12,99"), -12);
    EXPECT_EQ(parseInteger64(" +42 "), 42);
    EXPECT_EQ(parseInteger64(",5"), 0);
    EXPECT_EQ(parseInteger64("x"), 0);
    // The text must be a decimal text as a whole, so the point gives 0, whereas the part after a
    // comma is simply cut off.
    EXPECT_EQ(parseInteger64("1.5"), 0);
    // Values outside 64 bits end at the nearest limit.
    EXPECT_EQ(parseInteger64("99999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseInteger64("-99999999999999999999,5"), std::numeric_limits<std::int64_t>::min());
}

TEST(AtoiText, ReadsTheLeadingNumber)
{
    EXPECT_EQ(atoiText(" \t-12ab"), -12);
    EXPECT_EQ(atoiText("+7"), 7);
    EXPECT_EQ(atoiText("abc"), 0);
    EXPECT_EQ(atoiText(""), 0);
    // The digits must follow the sign directly; a blank between them ends the number before it
    // starts.
    EXPECT_EQ(atoiText("- 5"), 0);
    EXPECT_EQ(atoiText("2147483647"), 2147483647);
    EXPECT_EQ(atoiText("99999999999999999999999"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // not have that type.
    EXPECT_EQ(atoiText("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(atoiText("-99999999999999999999999"), -2147483647 - 1);
    EXPECT_EQ(atolText("2025x"), 2025L);
    // The limit is that of 32 bits even where long is wider.
    EXPECT_EQ(atolText("4294967296"), 2147483647L);
}

TEST(LocaleDecimalPoint, IsThePointUnderTheClassicLocale)
{
    // Programs start with the classic locale, so a test that sets another global one has to
    // restore it for this to hold.
    EXPECT_EQ(localeDecimalPoint(), ".");
}

} // namespace
} // namespace tovi::util
