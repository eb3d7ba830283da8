/*
 * Checks replacing, removing and padding in UTF-8 text. Replacement passes over the text once,
 * whereas removeAll also catches matches that its own erasures create. That second rule is
 * compared with a slow, direct implementation on random texts.
 */
#include "util/TextReplace.h"

#include <gtest/gtest.h>

#include <random>

namespace tovi::util {
namespace {

TEST(ReplaceAll, GoesOnAfterEachReplacement)
{
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("a.b.c", ".", ""), "abc");
    EXPECT_EQ(replaceAll("%t/%t", "%t", "x"), "x/x");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("abc", "d", "x"), "abc");
    EXPECT_EQ(replaceAll("", "a", "x"), "");
}

TEST(RemoveAll, AlsoRemovesOccurrencesThatErasuresForm)
{
    // Erasing the inner "ab" of "aabb" brings the outer letters together as a new "ab", which goes
    // too.
    EXPECT_EQ(removeAll("aabb", "ab"), "");
    EXPECT_EQ(removeAll("a-b-c", "-"), "abc");
    EXPECT_EQ(removeAll("ababa", "aba"), "ba");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeAll("aXbXc", "Y"), "aXbXc");
}

// The definition: erase the leftmost occurrence and search again from the start.
std::string removeAllByDefinition(std::string text, const std::string& part)
{
    // part must not be empty, or find would return 0 forever; the random test therefore draws at
    // least one letter. The search restarts at the front because an erasure can form a match that
    // begins before it.
    for (std::size_t found = text.find(part); found != std::string::npos; found = text.find(part)) {
        text.erase(found, part.size());
    }
    return text;
}

TEST(RemoveAll, AgreesWithErasingTheLeftmostOccurrenceRepeatedly)
{
    // The fixed seed makes a failure repeatable. With two letters and parts of at most four,
    // overlapping and newly formed matches are frequent.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> letter(0, 1), length(0, 14), partLength(1, 4);
    for (int round = 0; round < 5000; ++round) {
        std::string text, part;
        for (int i = length(random); i > 0; --i) {
            text.push_back(static_cast<char>('a' + letter(random)));
        }
        for (int i = partLength(random); i > 0; --i) {
            part.push_back(static_cast<char>('a' + letter(random)));
        }
        ASSERT_EQ(removeAll(text, part), removeAllByDefinition(text, part)) << text << " without " << part;
    }
}

TEST(RemoveCodePoint, RemovesItsUtf8Form)
{
    EXPECT_EQ(removeCodePoint("a\xC3\xA4" "b\xC3\xA4", 0x00E4), "ab");
    EXPECT_EQ(removeCodePoint("a-b", '-'), "ab");
}

// Called on a variable, the function edits it in place; called on a temporary, it returns the
// result. A set that is not valid UTF-8 removes nothing.
TEST(RemoveCodePoints, RemovesEveryCodePointOfTheSet)
{
    std::string text = "1.234,5\xE2\x82\xAC";
    removeCodePoints(text, ".\xE2\x82\xAC");
    EXPECT_EQ(text, "1234,5");
    EXPECT_EQ(removeCodePoints(std::string("a b\tc"), " \t"), "abc");
    EXPECT_EQ(removeCodePoints(std::string("abc"), ""), "abc");
    EXPECT_EQ(removeCodePoints(std::string("abc"), "\xC3"), "abc");
    // Only whole code points go: the bytes around an erased one stay as they are.
    EXPECT_EQ(removeCodePoints(std::string("\xC3x\xA9"), "x"), "\xC3\xA9");
    EXPECT_EQ(removeCodePoints(std::string("\xC3\xA9"), "\xC3\xA9"), "");
}

// The width counts code points: the two-byte letter is one, so width 3 adds two zeros. A longer
// text is not cut.
TEST(Pad, CountsCodePoints)
{
    EXPECT_EQ(padLeft("\xC3\xA4", 3, '0'), "00\xC3\xA4");
    EXPECT_EQ(padRight("ab", 4, 0x20AC), "ab\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(padLeft("abc", 2, '0'), "abc");
    EXPECT_EQ(padRight("abc", 3, '0'), "abc");
    EXPECT_EQ(padLeft("", 2, ' '), "  ");
}

} // namespace
} // namespace tovi::util
