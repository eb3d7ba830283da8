#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace tovi::util {
namespace {

// Every code point read from `text` with the position after it.
std::vector<std::pair<CodePoint, std::size_t>> readAll(const std::string& text)
{
    std::vector<std::pair<CodePoint, std::size_t>> read;
    for (std::size_t position = 0; position < text.size();) {
        const CodePoint c = readCodePoint(position, text);
        read.emplace_back(c, position);
    }
    return read;
}

using Reads = std::vector<std::pair<CodePoint, std::size_t>>;

TEST(ReadCodePoint, DecodesOneToThreeByteSequences)
{
    EXPECT_EQ(readAll("a\xC3\xA9\xE2\x82\xAC"), (Reads{{'a', 1}, {0x00E9, 3}, {0x20AC, 6}}));
}

TEST(ReadCodePoint, UnreadableBytesGiveFFFFAndMoveOneByte)
{
    EXPECT_EQ(readAll("\xC3"), (Reads{{0xFFFF, 1}}));
    EXPECT_EQ(readAll("\xF0\x9F\x98\x80"), (Reads{{0xFFFF, 1}, {0xFFFF, 2}, {0xFFFF, 3}, {0xFFFF, 4}}));
    EXPECT_EQ(readAll("\xE2\x82"), (Reads{{0xFFFF, 1}, {0xFFFF, 2}}));
    EXPECT_EQ(readAll("\xC3x"), (Reads{{0xFFFF, 1}, {'x', 2}}));
    EXPECT_EQ(readAll("\xE2\x82x"), (Reads{{0xFFFF, 1}, {0xFFFF, 2}, {'x', 3}}));
}

TEST(ReadCodePoint, AcceptsOverlongFormsAndSurrogatesAsTheyDecode)
{
    EXPECT_EQ(readAll("\xC0\xAF"), (Reads{{'/', 2}}));
    EXPECT_EQ(readAll("\xED\xA0\x80"), (Reads{{0xD800, 3}}));
}

TEST(ReadCodePoint, AtTheEndGivesNoPosition)
{
    std::size_t position = 2;
    EXPECT_EQ(readCodePoint(position, "ab"), kInvalidCodePoint);
    EXPECT_EQ(position, kNoPosition);
    position = kNoPosition;
    EXPECT_EQ(readCodePoint(position, "ab"), kInvalidCodePoint);
    EXPECT_EQ(position, kNoPosition);
}

TEST(NextCodePointPosition, FollowsTheLeadByteAndStaysInsideTheText)
{
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";
    EXPECT_EQ(nextCodePointPosition(0, text), 1u);
    EXPECT_EQ(nextCodePointPosition(1, text), 3u);
    EXPECT_EQ(nextCodePointPosition(3, text), 6u);
    EXPECT_EQ(nextCodePointPosition(2, text), 3u);
    EXPECT_EQ(nextCodePointPosition(6, text), kNoPosition);
    EXPECT_EQ(nextCodePointPosition(kNoPosition, text), kNoPosition);
    EXPECT_EQ(nextCodePointPosition(0, "\xE2"), 1u);
}

TEST(PreviousCodePointPosition, StepsBackOverWholeSequences)
{
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";
    EXPECT_EQ(previousCodePointPosition(kNoPosition, text), 3u);
    EXPECT_EQ(previousCodePointPosition(6, text), 3u);
    EXPECT_EQ(previousCodePointPosition(3, text), 1u);
    EXPECT_EQ(previousCodePointPosition(1, text), 0u);
    EXPECT_EQ(previousCodePointPosition(0, text), kNoPosition);
    EXPECT_EQ(previousCodePointPosition(kNoPosition, ""), kNoPosition);
    EXPECT_EQ(previousCodePointPosition(2, "\x82\x82"), 1u);
    EXPECT_EQ(previousCodePointPosition(3, "\x82\x82\x82"), 2u);
    EXPECT_EQ(previousCodePointPosition(100, "ab"), 1u);
}

TEST(LengthInCodePoints, CountsCodePointsOrBytesForUnreadableText)
{
    EXPECT_EQ(lengthInCodePoints(""), 0u);
    EXPECT_EQ(lengthInCodePoints("Gr\xC3\xBC\xC3\x9F" "e"), 5u);
    EXPECT_EQ(lengthInCodePoints("\xE2\x82\xAC"), 1u);
    EXPECT_EQ(lengthInCodePoints("\xC3\xA4\xC4" "b"), 4u);
}

struct ValidityCase {
    const char* text;
    bool valid;
    std::size_t position;
};

class Utf8Validity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(Utf8Validity, ReportsTheFirstOffendingByte)
{
    const ValidityCase& c = GetParam();
    std::size_t position = 0;
    EXPECT_EQ(isValidUtf8(c.text, position), c.valid);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(isValidUtf8(c.text), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Validity, ::testing::Values(
    ValidityCase{"", true, kNoPosition},
    ValidityCase{"a\xC3\xA9\xE2\x82\xAC", true, kNoPosition},
    ValidityCase{"ab\x80", false, 2},
    ValidityCase{"a\xF0\x9F\x98\x80", false, 1},
    ValidityCase{"\xC3x", false, 1},
    ValidityCase{"\xE2\x82x", false, 2},
    ValidityCase{"ab\xE2\x82", false, 3},
    ValidityCase{"ab\xC3", false, 2},
    ValidityCase{"\xFF", false, 0}));

TEST(WriteUtf8, WritesOneToThreeBytes)
{
    std::ostringstream out;
    for (CodePoint c : {CodePoint{'a'}, CodePoint{0x7F}, CodePoint{0x80}, CodePoint{0x7FF}, CodePoint{0x800},
                        CodePoint{0x20AC}, CodePoint{0xFFFF}}) {
        writeUtf8(out, c);
    }
    EXPECT_EQ(out.str(), "a\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF");
}

TEST(WriteUtf8, RoundTripsThroughTheReader)
{
    for (unsigned c = 0; c < 0xFFFF; ++c) {
        const std::string bytes = toUtf8(static_cast<CodePoint>(c));
        std::size_t position = 0;
        ASSERT_EQ(readCodePoint(position, bytes), c);
        ASSERT_EQ(position, bytes.size());
    }
}

} // namespace
} // namespace tovi::util
