/*
 * Checks functions that cut a text at a separator or after a number of code points. Some return a
 * piece and leave the source alone; the take functions return a piece and shorten the caller's
 * string to the remainder. The two kinds share expected values in the count table, so they have to
 * agree. Text is UTF-8, and a byte that cannot be read counts as one code point.
 */
#include "util/TextCut.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

// Without a separator the whole text comes back. fromFirst keeps the separator it finds, while
// afterLast drops it.
TEST(CutAtSeparator, TakesTheParts)
{
    EXPECT_EQ(beforeFirst("a/b/c", "/"), "a");
    EXPECT_EQ(beforeFirst("abc", "/"), "abc");
    EXPECT_EQ(fromFirst("a//b//c", "//"), "//b//c");
    EXPECT_EQ(fromFirst("abc", "/"), "abc");
    EXPECT_EQ(beforeLast("a/b/c", "/"), "a/b");
    EXPECT_EQ(beforeLast("abc", "/"), "abc");
    EXPECT_EQ(afterLast("a/b/c", "/"), "c");
    EXPECT_EQ(afterLast("a/b/", "/"), "");
    EXPECT_EQ(afterLast("abc", "/"), "abc");
    EXPECT_EQ(afterLast("", "/"), "");
}

// std::string::find reports an empty text at position 0, so beforeFirst would return nothing here
// if the empty separator were not treated as absent.
TEST(CutAtSeparator, AnEmptySeparatorNeverOccurs)
{
    EXPECT_EQ(beforeFirst("abc", ""), "abc");
    EXPECT_EQ(fromFirst("abc", ""), "abc");
    EXPECT_EQ(beforeLast("abc", ""), "abc");
    EXPECT_EQ(afterLast("abc", ""), "abc");
    std::string text = "abc";
    EXPECT_EQ(takeFirstField(text, ""), "abc");
    EXPECT_EQ(text, "");
}

TEST(SplitAtFirst, FillsBeforeAndAfter)
{
    std::string before = "x", after = "y";
    splitAtFirst("=", "key=a=b", before, after);
    EXPECT_EQ(before, "key");
    EXPECT_EQ(after, "a=b");
    // Both strings still hold the previous result, so this also shows that after is cleared when
    // the separator is missing.
    splitAtFirst("=", "plain", before, after);
    EXPECT_EQ(before, "plain");
    EXPECT_EQ(after, "");
}

// left and skip together make up the text, and so do dropRight and right.
struct CountCutCase {
    const char* text;
    std::size_t n;
    const char* left;
    const char* skip;
    const char* right;
    const char* dropRight;
};

void PrintTo(const CountCutCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" n=" << c.n;
}

class CutByCount : public ::testing::TestWithParam<CountCutCase> {};

TEST_P(CutByCount, CountsCodePoints)
{
    const CountCutCase& c = GetParam();
    EXPECT_EQ(left(c.text, c.n), c.left);
    EXPECT_EQ(skip(c.text, c.n), c.skip);
    EXPECT_EQ(right(c.text, c.n), c.right);
    EXPECT_EQ(dropRight(c.text, c.n), c.dropRight);

    std::string text = c.text;
    EXPECT_EQ(takeLeft(text, c.n), c.left);
    EXPECT_EQ(text, c.skip);
    // takeLeft has shortened text, so it must be refilled before takeRight.
    text = c.text;
    EXPECT_EQ(takeRight(text, c.n), c.right);
    EXPECT_EQ(text, c.dropRight);
}

// The first letter takes two bytes and the euro sign three, so n = 2 cuts after byte 5. The
// literals are split before "b" because a hex escape would take that letter in as another digit. A
// count beyond the end takes the whole text.
INSTANTIATE_TEST_SUITE_P(Texts, CutByCount, ::testing::Values(
    CountCutCase{"1212", 2, "12", "12", "12", "12"},
    CountCutCase{"\xC3\xA4\xE2\x82\xAC" "b", 1, "\xC3\xA4", "\xE2\x82\xAC" "b", "b", "\xC3\xA4\xE2\x82\xAC"},
    CountCutCase{"\xC3\xA4\xE2\x82\xAC" "b", 2, "\xC3\xA4\xE2\x82\xAC", "b", "\xE2\x82\xAC" "b", "\xC3\xA4"},
    CountCutCase{"abc", 0, "", "abc", "", "abc"},
    CountCutCase{"abc", 3, "abc", "", "abc", ""},
    CountCutCase{"abc", 7, "abc", "", "abc", ""},
    CountCutCase{"", 2, "", "", "", ""},
    CountCutCase{"a\xFF" "b", 2, "a\xFF", "b", "\xFF" "b", "a"}));

TEST(EnsureAffix, AddsOnlyWhenMissing)
{
    EXPECT_EQ(ensurePrefix("x", "ab"), "abx");
    EXPECT_EQ(ensurePrefix("abx", "ab"), "abx");
    EXPECT_EQ(ensureSuffix("x", "/"), "x/");
    EXPECT_EQ(ensureSuffix("x/", "/"), "x/");
}

// The separator is searched for as a whole, but just its first code point is removed with the
// field: "a::b" cut at "::" leaves ":b". A two-byte letter goes completely.
TEST(TakeFirstField, RemovesTheFieldAndTheSeparatorsFirstCodePoint)
{
    std::string text = "01.02.2025";
    EXPECT_EQ(takeFirstField(text, "."), "01");
    EXPECT_EQ(text, "02.2025");
    EXPECT_EQ(takeFirstField(text, "."), "02");
    EXPECT_EQ(takeFirstField(text, "."), "2025");
    EXPECT_EQ(text, "");

    text = "a\xC3\xA4" "b";
    EXPECT_EQ(takeFirstField(text, "\xC3\xA4"), "a");
    EXPECT_EQ(text, "b");
    text = "a::b";
    EXPECT_EQ(takeFirstField(text, "::"), "a");
    EXPECT_EQ(text, ":b");
}

TEST(TakeFirstField, ASeparatorThatIsNoValidUtf8TakesOnlyItsOwnFirstByte)
{
    // C3 claims two bytes, but the first code point of either separator is the lone byte C3.
    for (const char* separator : {"\xC3", "\xC3x"}) {
        // Skipping the two bytes that C3 announces would also remove the x and leave "yz".
        std::string text = "a\xC3xyz";
        EXPECT_EQ(takeFirstField(text, separator), "a");
        EXPECT_EQ(text, "xyz");
    }
}

// Here the second argument is a set of code points, unlike in takeFirstField: ".-" cuts "1.2-3" at
// the minus sign. Without a match the whole text is returned and the source becomes empty.
TEST(TakeLastField, CutsAtTheLastSeparatorOfTheSet)
{
    std::string text = "12:30:15";
    EXPECT_EQ(takeLastField(text, ":"), "15");
    EXPECT_EQ(text, "12:30");
    text = "1.2-3";
    EXPECT_EQ(takeLastField(text, ".-"), "3");
    EXPECT_EQ(text, "1.2");
    text = "a\xC3\xA4" "b";
    EXPECT_EQ(takeLastField(text, "\xC3\xA4"), "b");
    EXPECT_EQ(text, "a");
    text = "none";
    EXPECT_EQ(takeLastField(text, ":"), "none");
    EXPECT_EQ(text, "");
    text = "";
    EXPECT_EQ(takeLastField(text, ""), "");
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace tovi::util
