/*
 * Checks the strict readers that turn a whole text into a bool, an integer or a floating-point
 * number. Each is tried in two forms: with the text alone an unreadable text raises
 * boost::bad_lexical_cast, and with a second argument that value comes back instead. Refusals go
 * through expectRefused(), which also checks the types the exception carries.
 */
#include "util/FromString.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <typeinfo>

namespace tovi::util {
namespace {

// Expects `read` to raise boost::bad_lexical_cast from std::string to `Target`.
template <typename Target>
void expectRefused(const std::function<void()>& read, const std::string& text)
{
    // A read that returns normally is recorded as a failure without ending the test, so the
    // remaining texts are still tried. An exception of another type is not caught here and fails
    // the test.
    try {
        read();
        ADD_FAILURE() << '"' << text << "\" was accepted";
    } catch (const boost::bad_lexical_cast& e) {
        EXPECT_EQ(e.source_type(), typeid(std::string)) << text;
        EXPECT_EQ(e.target_type(), typeid(Target)) << text;
    }
}

TEST(ToBool, ReadsTheWordsInAnyCase)
{
    for (const char* text : {"true", "TRUE", "yes", "Ja", "OK", "1"}) {
        EXPECT_TRUE(toBool(text)) << text;
    }
    for (const char* text : {"false", "No", "Nein", "NEIN", "0"}) {
        EXPECT_FALSE(toBool(text)) << text;
    }
    for (const char* text : {" true", "2", "", "wahr", "true "}) {
        expectRefused<bool>([&] { toBool(text); }, text);
    }
    // The fallback applies to unreadable texts alone: "maybe" gives it back, while "ja" is read as
    // true in spite of the false.
    EXPECT_TRUE(toBool("maybe", true));
    EXPECT_TRUE(toBool("ja", false));
}

TEST(ToInt, ReadsSignAndDigitsOnly)
{
    EXPECT_EQ(toInt("+12"), 12);
    EXPECT_EQ(toInt("-0"), 0);
    EXPECT_EQ(toInt("007"), 7);
    EXPECT_EQ(toInt("2147483647"), 2147483647);
    EXPECT_EQ(toInt("-2147483648"), std::numeric_limits<int>::min());
    // The whole text has to be one optional sign and digits within range. "2147483648" is one
    // above the largest int, and surrounding blanks, separators, exponents and prefixes are
    // refused.
    for (const char* text : {"12 ", " 12", "", "-", "+", "1e3", "2147483648", "-2147483649", "1.234", "1,234", "+-1",
                             "0x10", "99999999999999999999999"}) {
        expectRefused<int>([&] { toInt(text); }, text);
    }
    EXPECT_EQ(toInt("x", -1), -1);
    EXPECT_EQ(toInt("5", -1), 5);
}

// long has 64 bits on some platforms, yet the accepted range stays that of 32 bits, so results do
// not depend on the platform.
TEST(ToLong, KeepsTheThirtyTwoBitRange)
{
    EXPECT_EQ(toLong("-2147483648"), -2147483648L);
    EXPECT_EQ(toLong("2147483647"), 2147483647L);
    for (const char* text : {"2147483648", "-2147483649", "abc"}) {
        expectRefused<long>([&] { toLong(text); }, text);
    }
    EXPECT_EQ(toLong("4294967296", 3L), 3L);
}

TEST(ToInt64, ReadsTheSixtyFourBitRange)
{
    EXPECT_EQ(toInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(toInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    for (const char* text : {"9223372036854775808", "-9223372036854775809", "1 2"}) {
        expectRefused<std::int64_t>([&] { toInt64(text); }, text);
    }
    EXPECT_EQ(toInt64("", 42), 42);
}

TEST(ToUnsigned, RefusesNegativeTexts)
{
    EXPECT_EQ(toUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(toUnsigned("+7"), 7u);
    // C conversions such as strtoul accept a minus and wrap "-1" to the largest value; here the
    // minus itself is refused, even in "-0".
    for (const char* text : {"-1", "  -1", "-0", "4294967296", " 1", "", "+"}) {
        expectRefused<unsigned int>([&] { toUnsigned(text); }, text);
    }
    EXPECT_EQ(toUnsigned("-1", 9u), 9u);
}

struct FloatReadCase {
    const char* text;
    double value;
};

class FloatRead : public ::testing::TestWithParam<FloatReadCase> {};

TEST_P(FloatRead, AcceptsCommaOrPoint)
{
    const FloatReadCase& c = GetParam();
    EXPECT_DOUBLE_EQ(toDouble(c.text), c.value);
    EXPECT_FLOAT_EQ(toFloat(c.text), static_cast<float>(c.value));
}

// Blanks around the number and after the sign are dropped, and missing digits before the separator
// count as zero: "-,5" is -0.5 and a lone "+" is 0.
INSTANTIATE_TEST_SUITE_P(Texts, FloatRead, ::testing::Values(
    FloatReadCase{"1,25", 1.25},
    FloatReadCase{"1.5", 1.5},
    FloatReadCase{"-,5", -0.5},
    FloatReadCase{".5", 0.5},
    FloatReadCase{" 3 ", 3.0},
    FloatReadCase{"+", 0.0},
    FloatReadCase{"- 2,5", -2.5},
    FloatReadCase{"1e3", 1000.0},
    FloatReadCase{"2,5E-2", 0.025}));

TEST(ToDouble, RefusesWhatIsNoNumber)
{
    // A comma and a point together are refused, so "1.234,5" is not taken as a grouped number. An
    // exponent needs digits, and the words for infinity and NaN are no numbers here.
    for (const char* text : {"", "   ", "1,5x", "1.234,5", "inf", "nan", "-inf", "1e", "1e+", "1 5", "0x1p3"}) {
        expectRefused<double>([&] { toDouble(text); }, text);
        expectRefused<float>([&] { toFloat(text); }, text);
    }
    EXPECT_DOUBLE_EQ(toDouble("x", 2.5), 2.5);
    EXPECT_FLOAT_EQ(toFloat("x", 1.5f), 1.5f);
}

} // namespace
} // namespace tovi::util
