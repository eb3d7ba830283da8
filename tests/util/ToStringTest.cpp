/*
 * Pins the exact text that toString and toHexString give for integers, truth values,
 * floating-point numbers, addresses and strings. The tests share no state. Floating-point values
 * run through a parameterised suite in which one double is written twice, once narrowed to float
 * and once as it is.
 */
#include "util/ToString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tovi::util {
namespace {

TEST(ToString, WritesIntegersOfEveryWidth)
{
    EXPECT_EQ(toString(-7), "-7");
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(short{-32768}), "-32768");
    EXPECT_EQ(toString(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(toString(4294967295u), "4294967295");
    // The expected text assumes a 64-bit long, as does the sixteen-digit hexadecimal case for an
    // unsigned long below.
    EXPECT_EQ(toString(std::numeric_limits<long>::min()), "-9223372036854775808");
    EXPECT_EQ(toString(std::numeric_limits<unsigned long>::max()), "18446744073709551615");
    EXPECT_EQ(toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(toString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(toString(std::int64_t{0}), "0");
}

TEST(ToString, WritesTruthValuesAsWords)
{
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
}

struct FloatCase {
    double value;
    const char* asFloat;
    const char* asDouble;
};

class FloatingText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatingText, UsesGeneralNotationWithDecimalComma)
{
    const FloatCase& c = GetParam();
    EXPECT_EQ(toString(static_cast<float>(c.value)), c.asFloat);
    EXPECT_EQ(toString(c.value), c.asDouble);
}

// A float gets four significant digits, so 12345.6 becomes 1,235e+04, while the double keeps
// 12345,6. Small values change to an exponent below 0.0001: -0.000125 stays in plain notation,
// 0.00001 does not. Trailing zeros and a bare comma are dropped, as in 2.
INSTANTIATE_TEST_SUITE_P(Values, FloatingText, ::testing::Values(
    FloatCase{3.14159, "3,142", "3,14159"},
    FloatCase{0.5, "0,5", "0,5"},
    FloatCase{0.1, "0,1", "0,1"},
    FloatCase{12345.6, "1,235e+04", "12345,6"},
    FloatCase{100, "100", "100"},
    FloatCase{2.0, "2", "2"},
    FloatCase{1234567.891, "1,235e+06", "1234567,891"},
    FloatCase{1e15, "1e+15", "1e+15"},
    FloatCase{1e20, "1e+20", "1e+20"},
    FloatCase{-0.000125, "-0,000125", "-0,000125"},
    FloatCase{0.00001, "1e-05", "1e-05"}));

TEST(ToString, WritesAddressesInHexadecimal)
{
    int object = 0;
    const std::string text = toString(static_cast<const void*>(&object));
    EXPECT_EQ(text.rfind("0x", 0), 0u);
    // Base 16 lets stoull accept the 0x prefix, so the whole text can be read back and compared
    // with the address.
    EXPECT_EQ(std::stoull(text, nullptr, 16), reinterpret_cast<std::uintptr_t>(&object));
}

TEST(ToString, GivesTextsBackUnchanged)
{
    EXPECT_EQ(toString("abc"), "abc");
    EXPECT_EQ(toString(std::string("a\xC3\xA4")), "a\xC3\xA4");
    // A null pointer counts as an empty text.
    EXPECT_EQ(toString(static_cast<const char*>(nullptr)), "");
}

TEST(ToHexString, WritesTwoDigitsPerByte)
{
    EXPECT_EQ(toHexString(std::uint8_t{255}, true), "FF");
    EXPECT_EQ(toHexString(std::uint8_t{10}, true), "0A");
    EXPECT_EQ(toHexString(std::uint8_t{10}, false), "0a");
    EXPECT_EQ(toHexString(std::uint16_t{10}, false), "000a");
    // The width follows the type and not the value: four bytes give eight digits, padded with
    // zeros on the left.
    EXPECT_EQ(toHexString(0xBEEFu, true), "0000BEEF");
    EXPECT_EQ(toHexString(0xABCDEFul, false), "0000000000abcdef");
    EXPECT_EQ(toHexString(std::uint64_t{1}, true), "0000000000000001");
    EXPECT_EQ(toHexString(std::numeric_limits<unsigned long long>::max(), false), "ffffffffffffffff");
}

} // namespace
} // namespace tovi::util
