/*
 * Checks Base64 decoding in two forms: one returns a string, the other writes into a caller's
 * buffer and returns the number of real bytes. Both skip line breaks, work on groups of four
 * characters that yield three bytes each, and take the padding off the count at the end. Bad
 * characters are decoded rather than refused, while an incomplete last group raises an exception.
 */
#include "util/Base64.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovi::util {
namespace {

const std::string kNotMultiple = "Invalid source, size is not a multiple of 4";

struct DecodeCase {
    std::string text;
    std::string bytes;
};

void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class DecodeBase64Text : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeBase64Text, GivesBytes)
{
    EXPECT_EQ(decodeBase64(GetParam().text), GetParam().bytes);
}

// Line breaks may fall anywhere, even inside a group. In the last row two groups give the six
// bytes M 0 0 M a n, and the two padding signs cut two from the end, leaving M 0 0 M. Expected
// bytes holding zeros need an explicit length, or the string would stop at the first zero.
INSTANTIATE_TEST_SUITE_P(Texts, DecodeBase64Text, ::testing::Values(
    DecodeCase{"TWFu", "Man"},
    DecodeCase{"TWE=", "Ma"},
    DecodeCase{"TQ==", "M"},
    DecodeCase{"TW\r\nFu", "Man"},
    DecodeCase{"T\nW\rF\r\nu\n", "Man"},
    DecodeCase{"", ""},
    DecodeCase{"\r\n\r\n", ""},
    DecodeCase{"AAECAwQF", std::string("\x00\x01\x02\x03\x04\x05", 6)},
    DecodeCase{"+/+/", "\xfb\xff\xbf"},
    // Padding in an early group shortens the end of the whole output.
    DecodeCase{"TQ==TWFu", std::string("M\0\0M", 4)}));

TEST(DecodeBase64, InvalidCharactersDecodeAsValue255)
{
    // '*' maps to 255: (255 << 2) | (0x13 >> 4) truncated to 8 bits.
    const std::string out = decodeBase64("*TFu");
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xFD);
    // Four bytes that are no Base64 characters still count as one group.
    EXPECT_EQ(decodeBase64("\xc3\xa4\xc3\xa4").size(), 3u);
}

TEST(DecodeBase64, IncompleteLastGroupRaises)
{
    // Line breaks do not count towards the multiple of 4: "TW\r\nF" has five bytes but three
    // characters.
    for (const char* text : {"TWF", "T", "TWFuT", "TW\r\nF"}) {
        try {
            decodeBase64(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), kNotMultiple);
        }
    }
}

TEST(DecodeBase64Into, WritesWholeGroupsAndCountsPadding)
{
    // The '#' filling shows which bytes the call leaves untouched.
    std::vector<char> out(6, '#');
    const std::string source = "TQ==";
    EXPECT_EQ(decodeBase64Into(out.data(), reinterpret_cast<const unsigned char*>(source.data()), source.size()),
              1);
    EXPECT_EQ(out[0], 'M');
    EXPECT_EQ(out[3], '#') << "only one group of three bytes is written";
}

TEST(DecodeBase64Into, SkipsLineBreaks)
{
    std::vector<char> out(6);
    // The eight characters left without line breaks fill six bytes, so the buffer needs six
    // although the result is 5.
    const std::string source = "TW\r\nFuTWE=\n";
    EXPECT_EQ(decodeBase64Into(out.data(), reinterpret_cast<const unsigned char*>(source.data()), source.size()),
              5);
    EXPECT_EQ(std::string(out.data(), 5), "ManMa");
}

TEST(DecodeBase64Into, RejectsNullAndPartialGroups)
{
    char out[3];
    const unsigned char source[] = "TWF";
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                decodeBase64Into(nullptr, source, 3);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Invalid parameter");
                throw;
            }
        },
        std::runtime_error);
    // A null source is refused even with size 0.
    EXPECT_THROW(decodeBase64Into(out, nullptr, 0), std::runtime_error);
    try {
        decodeBase64Into(out, source, 3);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), kNotMultiple);
    }
}

TEST(DecodedSize, ThreeBytesPerGroup)
{
    EXPECT_EQ(decodedSize(0), 0u);
    EXPECT_EQ(decodedSize(8), 6u);
    EXPECT_THROW(decodedSize(7), std::runtime_error);
}

} // namespace
} // namespace tovi::util
