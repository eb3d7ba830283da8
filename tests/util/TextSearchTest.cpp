/*
 * Checks searches in UTF-8 text that take code points from a set, and others that look for a whole
 * substring. Results are byte offsets, with kNoPosition for no match. The set searches walk the
 * text with readCodePoint, and their backward variants must report the same boundaries as a
 * forward walk. Special answers for an empty or invalid set have tests of their own.
 */
#include "util/TextSearch.h"

#include <gtest/gtest.h>

#include <random>

namespace tovi::util {
namespace {

TEST(SetSearch, FindsCodePointsOfTheSet)
{
    // Byte offsets: a at 0, the two-byte letter at 1 and 5, b at 3, colons at 4 and 7.
    const std::string text = "a\xC3\xA4" "b:\xC3\xA4:";
    EXPECT_EQ(findFirstOf(text, "\xC3\xA4:"), 1u);
    EXPECT_EQ(findFirstOf(text, ":", 5), 7u);
    EXPECT_EQ(findFirstOf(text, "xyz"), kNoPosition);
    EXPECT_EQ(findFirstNotOf(text, "a\xC3\xA4"), 3u);
    EXPECT_EQ(findFirstNotOf("aaa", "a"), kNoPosition);
    EXPECT_EQ(findLastOf(text, "\xC3\xA4"), 5u);
    EXPECT_EQ(findLastNotOf(text, ":"), 5u);
    EXPECT_EQ(findLastNotOf("::", ":"), kNoPosition);
}

TEST(SetSearch, FindLastOfExamples)
{
    EXPECT_EQ(findLastOf("a:b:c", ":"), 3u);
    EXPECT_EQ(findLastOf(":a", ":"), 0u);
    EXPECT_EQ(findLastOf("abc", ":"), kNoPosition);
    // The third argument is where the searched range begins, not its upper end as in
    // std::string::find_last_of. The colons at 1 and 3 lie before 4, so nothing is found.
    EXPECT_EQ(findLastOf("a:b:c", ":", 4), kNoPosition);
}

TEST(SetSearch, DoesNotMatchASetCodePointByItsBytes)
{
    // "é" is C3 A9; the text holds the bytes C3 and A9 apart, and an "a" whose byte is no set member.
    EXPECT_EQ(findFirstOf("\xC3x\xA9", "\xC3\xA9"), kNoPosition);
    EXPECT_EQ(findFirstOf("\xC3\xA9", "\xC3\xA9"), 0u);
}

// An empty set has a fixed answer for each function: findFirstNotOf returns 0 even with start 2,
// and findLastNotOf returns the start of the last code point.
TEST(SetSearch, EmptySetAnswers)
{
    EXPECT_EQ(findFirstOf("abc", ""), kNoPosition);
    EXPECT_EQ(findFirstNotOf("abc", "", 2), 0u);
    EXPECT_EQ(findLastOf("abc", ""), 0u);
    EXPECT_EQ(findLastNotOf("ab\xC3\xA4", ""), 2u);
    EXPECT_EQ(findLastNotOf("", ""), kNoPosition);
    // The last code point as the reader walks the text: the lone C3 at 1 is a code point of its own.
    EXPECT_EQ(findLastNotOf("a\xC3\xC3", ""), 2u);
    EXPECT_EQ(findLastNotOf("a\xC3\xA4", ""), 1u);
}

// One bad byte disables the whole set: "a\xFF" does not even find the a, and the negated searches
// report no position rather than taking everything as a non-member.
TEST(SetSearch, InvalidSetFindsNothing)
{
    for (const char* set : {"\xC3", "a\xFF", "\xE2\x82"}) {
        EXPECT_EQ(findFirstOf("a\xC3", set), kNoPosition);
        EXPECT_EQ(findFirstNotOf("abc", set), kNoPosition);
        EXPECT_EQ(findLastOf("a\xC3", set), kNoPosition);
        EXPECT_EQ(findLastNotOf("abc", set), kNoPosition);
    }
}

TEST(SetSearch, StepsOverUnreadableBytesAsNonMembers)
{
    EXPECT_EQ(findFirstNotOf(" \xFF ", " "), 1u);
    EXPECT_EQ(findLastNotOf(" \xE2\x82 ", " "), 2u);
    // E2 announces three bytes, but the walk advances by one over the broken sequence; otherwise
    // it would jump past the colon at 2.
    EXPECT_EQ(findFirstOf("\xE2\x82:", ":"), 2u);
    EXPECT_EQ(findFirstOf("abc", ":", 100), kNoPosition);
}

// The last code point of the forward walk from `from` whose membership equals `member`.
std::size_t lastByForwardWalk(const std::string& text, const std::string& set, std::size_t from, bool member)
{
    std::size_t found = kNoPosition;
    for (std::size_t position = from; position < text.size();) {
        // readCodePoint moves position forward, so the start has to be saved first.
        const std::size_t start = position;
        const CodePoint c = readCodePoint(position, text);
        bool inSet = false;
        // An unreadable byte skips this loop and thus stays a non-member.
        for (std::size_t s = 0; s < set.size() && c != kInvalidCodePoint;) {
            if (readCodePoint(s, set) == c) {
                inSet = true;
            }
        }
        if (inSet == member) {
            found = start;
        }
    }
    return found;
}

TEST(SetSearch, LastOfSearchesAgreeWithTheForwardWalkOnMixedBytes)
{
    // The bytes are parts of two valid characters plus FF, so random texts mix whole and broken
    // sequences. The array has no terminating zero, which makes sizeof minus 1 the last index.
    const char alphabet[] = {'a', ':', '\xC3', '\xA4', '\xE2', '\x82', '\xAC', '\xFF'};
    // Sets added here must be valid and not empty, because the forward walk does not model those
    // special answers. The 5 in the choice of the set below must match their number.
    const char* sets[] = {":", "\xC3\xA4", "a:", "\xE2\x82\xAC", "a\xC3\xA4\xE2\x82\xAC"};
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> byte(0, sizeof alphabet - 1), length(0, 10);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text.push_back(alphabet[byte(random)]);
        }
        const char* set = sets[round % 5];
        // The start may fall inside a character or at the very end of the text.
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        ASSERT_EQ(findLastOf(text, set, from), lastByForwardWalk(text, set, from, true)) << round;
        ASSERT_EQ(findLastNotOf(text, set, from), lastByForwardWalk(text, set, from, false)) << round;
    }
}

TEST(TextTests, CompareBytes)
{
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_TRUE(endsWith("abc", ""));
    EXPECT_FALSE(endsWith("bc", "abc"));
    EXPECT_TRUE(contains("abc", "b"));
    EXPECT_FALSE(contains("abc", "d"));
}

// In "aaa" the match at 0 ends at 2, and the search goes on from there, so the overlapping match
// at 1 is not seen. "aaaa" has matches at 0 and 2, and the second reaches the end. A match that is
// the entire text gives false.
TEST(EndsWithOccurrence, LooksAtNonOverlappingOccurrencesFromTheLeft)
{
    EXPECT_TRUE(endsWithOccurrence("abcab", "ab"));
    EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));
    EXPECT_TRUE(endsWithOccurrence("aaaa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("ab", "ab"));
    EXPECT_FALSE(endsWithOccurrence("abc", "ab"));
    EXPECT_FALSE(endsWithOccurrence("", ""));
    EXPECT_TRUE(endsWithOccurrence("a", ""));
}

TEST(FindLast, GivesTheLastOccurrence)
{
    EXPECT_EQ(findLast("a.b.c", "."), 3u);
    EXPECT_EQ(findLast("abc", "."), kNoPosition);
}

TEST(FindInPrefix, SearchesTheFirstCodePoints)
{
    // Two two-byte letters put x at byte 4 and y at 5. Three code points cover bytes 0 to 4, so
    // "xy" does not fit inside.
    const std::string text = "\xC3\xA4\xC3\xB6xy";
    EXPECT_EQ(findInPrefix(text, "x", 3), 4u);
    EXPECT_EQ(findInPrefix(text, "x", 2), kNoPosition);
    EXPECT_EQ(findInPrefix(text, "xy", 3), kNoPosition); // must lie inside the prefix
    EXPECT_EQ(findInPrefix(text, "", 0), 0u);
    EXPECT_EQ(findInPrefix(text, "x", 0), kNoPosition);
    EXPECT_EQ(findInPrefix("", "x", 3), kNoPosition);
    EXPECT_EQ(findInPrefix(text, "y", 100), 5u);
}

// Further bytes of the second argument are ignored, so ".b" counts just the dots; a null pointer
// gives 0.
TEST(CountChar, CountsTheFirstByte)
{
    EXPECT_EQ(countChar("a.b.c", "."), 2);
    EXPECT_EQ(countChar("a.b.c", ".b"), 2);
    EXPECT_EQ(countChar("abc", "x"), 0);
    EXPECT_EQ(countChar("abc", nullptr), 0);
}

} // namespace
} // namespace tovi::util
