/*
 * Pins down the edge cases of the string helpers with small literal examples: empty texts, empty
 * character sets, text that is too short and numbers out of range. The helpers are free functions
 * tested without shared state, so the tests can run in any order.
 */
#include "rules/StringUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace ravlinrules_52_0::StringUtil {
namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilTest, SplitKeepsEmptyPieces)
{
    // The number of pieces is the number of separators plus one, so even the empty text gives one
    // empty piece.
    EXPECT_EQ((Pieces{"a", "b"}), split("a/b", '/'));
    EXPECT_EQ((Pieces{"a", "", "b"}), split("a//b", '/'));
    EXPECT_EQ((Pieces{"", "a"}), split("/a", '/'));
    EXPECT_EQ((Pieces{"a", ""}), split("a/", '/'));
    EXPECT_EQ((Pieces{"", ""}), split("/", '/'));
    EXPECT_EQ((Pieces{"x"}), split("x", '/'));
    EXPECT_EQ((Pieces{""}), split("", '/'));
}

TEST(StringUtilTest, JoinPutsSeparatorsOnlyBetween)
{
    EXPECT_EQ("a, b, c", join(Pieces{"a", "b", "c"}, ", "));
    EXPECT_EQ("a;;b", join(Pieces{"a", "", "b"}, ';'));
    EXPECT_EQ("a", join(Pieces{"a"}, ';'));
    EXPECT_EQ("", join(Pieces{}, ", "));
    // Joining with the same separator undoes the split: two empty pieces give one separator again.
    EXPECT_EQ(";", join(split(";", ';'), ';'));
}

TEST(StringUtilTest, TrimFamily)
{
    EXPECT_EQ("", trimRight("   ", " "));
    EXPECT_EQ("", trim("   ", " "));
    EXPECT_EQ("", trimLeft("   ", " "));
    EXPECT_EQ("ab", trim("xxabyx", "xy"));
    EXPECT_EQ("abyx", trimLeft("xxabyx", "xy"));
    EXPECT_EQ("xxab", trimRight("xxabyx", "xy"));
    // Without a character set, trim removes spaces, tabs, line ends, vertical tabs and form feeds.
    EXPECT_EQ("a b", trim(" \t\n\va b\f\r"));
    // An empty set removes nothing; it does not stand for the default set.
    EXPECT_EQ("abc", trim("abc", ""));
}

TEST(StringUtilTest, NullOrEmptyIsCaseSensitive)
{
    EXPECT_TRUE(isNullOrEmpty(""));
    // The word null counts as empty, but only in lower case and without blanks around it.
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_FALSE(isNullOrEmpty("NULL"));
    EXPECT_FALSE(isNullOrEmpty(" null"));
}

TEST(StringUtilTest, BlankTrimsOneCharacterSetAfterTheOther)
{
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t "));
    EXPECT_TRUE(isBlank("\r\n\t "));
    // The space lies between the tabs. Once the tabs are trimmed it is left over, because spaces
    // are not trimmed a second time.
    EXPECT_FALSE(isBlank("\t \t"));
    // A vertical tab is not blank here, although trim removes it by default.
    EXPECT_FALSE(isBlank(" \v "));
    EXPECT_FALSE(isBlank(" x "));
}

TEST(StringUtilTest, PrefixesAndSuffixes)
{
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_TRUE(endsWith("abc", ""));
    EXPECT_FALSE(endsWith("bc", "abc"));
    EXPECT_TRUE(startsWithBlank("\tx"));
    // Tab and space count as blanks here, a line feed does not.
    EXPECT_FALSE(startsWithBlank("\nx"));
    EXPECT_FALSE(startsWithBlank(""));
    EXPECT_TRUE(endsWithBlank("x "));
    EXPECT_FALSE(endsWithBlank(""));
}

TEST(StringUtilTest, Replacing)
{
    EXPECT_EQ("xbxb", replaceAll("abab", "a", "x"));
    // Inserted text is not searched again, otherwise this replacement would never end.
    EXPECT_EQ("aaaa", replaceAll("aa", "a", "aa"));
    EXPECT_EQ("b", replaceAll("aab", "aa", ""));
    // An empty search text leaves the input as it is.
    EXPECT_EQ("abc", replaceAll("abc", "", "x"));
    EXPECT_EQ("a.b.c", replaceChar("a,b,c", ',', '.'));
    // Each character found in the set is replaced by the whole replacement text, so one point
    // becomes two dashes.
    EXPECT_EQ("a--b--", replaceChars("a.b;", ".;", "--"));
    EXPECT_EQ(2, countChar("a.b.", '.'));
}

TEST(StringUtilTest, StripEnclosingAndLowering)
{
    EXPECT_EQ("abc", stripEnclosing("'abc'"));
    EXPECT_EQ("", stripEnclosing("''"));
    // A single character cannot hold an enclosing pair, and the result is empty rather than x.
    EXPECT_EQ("", stripEnclosing("x"));
    // Only ASCII letters are lowered; the two bytes of the umlaut stay as they are.
    EXPECT_EQ("abc\xC3\x84", toLower("AbC\xC3\x84"));
    EXPECT_EQ("aBC", toLowerFirst("ABC"));
    EXPECT_EQ("", toLowerFirst(""));
}

TEST(StringUtilTest, ToLongReadsTheLeadingNumber)
{
    // Leading white space is skipped, one sign is taken, and reading stops at the first character
    // that is not a digit. Without digits the result is 0, so callers cannot tell x1 from a real
    // zero.
    EXPECT_EQ(-42, toLong("  -42abc"));
    EXPECT_EQ(17, toLong("+17"));
    EXPECT_EQ(0, toLong("x1"));
    EXPECT_EQ(0, toLong(""));
    EXPECT_EQ(0, toLong("-"));
    EXPECT_EQ(0, toLong("+-1"));
    EXPECT_EQ(12, toLong("\n\t12 3"));
    // Numbers out of range stop at the nearest limit instead of wrapping round.
    EXPECT_EQ(LONG_MAX, toLong("99999999999999999999999"));
    EXPECT_EQ(LONG_MIN, toLong("-99999999999999999999999"));
    // The magnitude of LONG_MIN is one more than LONG_MAX, so building the positive number first
    // and negating it would overflow.
    EXPECT_EQ(LONG_MIN, toLong(std::to_string(LONG_MIN)));
    EXPECT_EQ(LONG_MAX, toLong(std::to_string(LONG_MAX)));
}

TEST(StringUtilTest, SharedEmptyTextIsOneObject)
{
    // Both calls return the same object, not merely equal texts.
    EXPECT_EQ(&leererText(), &leererText());
    EXPECT_TRUE(leererText().empty());
}

} // namespace
} // namespace ravlinrules_52_0::StringUtil
