/*
 * Matches patterns against whole subjects and reads the groups afterwards. The groups belong to
 * the latest call of matchesWhole, so that call comes first, and a failed one leaves them empty.
 * Invalid UTF-8 and excessive backtracking also end as a plain failed match.
 */
#include "rules/RegexMatch.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {
namespace {

TEST(RegexMatchTest, GroupsOfASuccessfulMatch)
{
    const RegexPattern pattern("([0-3][0-9])(.)([0-1][0-9])");
    const std::string subject = "24.12";
    RegexMatch match(pattern, subject);
    ASSERT_TRUE(match.matchesWhole());
    // Group 0, the whole match, is counted too: three pairs of parentheses give 4.
    EXPECT_EQ(4, match.groupCount());
    EXPECT_EQ("24.12", match.group(0));
    EXPECT_EQ("24", match.group(1));
    EXPECT_EQ(".", match.group(2));
    EXPECT_EQ("12", match.group(3));
}

TEST(RegexMatchTest, UnsetAndMissingGroupsAreEmpty)
{
    const RegexPattern pattern("([0-9]+)(,[0-9]+)?");
    const std::string subject = "7";
    RegexMatch match(pattern, subject);
    ASSERT_TRUE(match.matchesWhole());
    // The optional group counts although it took no part. Unset groups and indexes out of range
    // both read as empty, so the text alone does not tell them apart.
    EXPECT_EQ(3, match.groupCount());
    EXPECT_EQ("7", match.group(1));
    EXPECT_EQ("", match.group(2));
    EXPECT_EQ("", match.group(5));
    EXPECT_EQ("", match.group(-1));
}

TEST(RegexMatchTest, FailedAttemptLeavesNoGroups)
{
    const RegexPattern pattern("([a-z]+)");
    // The pattern fits abc but not the 1, and the groups of that partial match must not remain
    // visible.
    const std::string subject = "abc1";
    RegexMatch match(pattern, subject);
    EXPECT_FALSE(match.matchesWhole());
    EXPECT_EQ("", match.group(0));
    EXPECT_EQ("", match.group(1));
}

TEST(RegexMatchTest, RepeatedMatchesWholeStartsAgainAtTheBeginning)
{
    const RegexPattern pattern("a*");
    const std::string subject = "aaa";
    RegexMatch match(pattern, subject);
    EXPECT_TRUE(match.matchesWhole());
    // If the second call went on at the end of the first match, a* would match nothing there and
    // group 0 would be empty.
    EXPECT_TRUE(match.matchesWhole());
    EXPECT_EQ("aaa", match.group(0));
}

TEST(RegexMatchTest, Utf8SubjectsCountCodePoints)
{
    const RegexPattern pattern("(.)(.)");
    // The subject has 5 bytes but 2 code points, so two dots match only if a dot takes a whole
    // code point.
    const std::string subject = "\xC3\xA4\xE2\x82\xAC"; // a-umlaut, euro sign
    RegexMatch match(pattern, subject);
    ASSERT_TRUE(match.matchesWhole());
    EXPECT_EQ("\xC3\xA4", match.group(1));
    EXPECT_EQ("\xE2\x82\xAC", match.group(2));
}

TEST(RegexMatchTest, InvalidUtf8SubjectIsNoMatch)
{
    const RegexPattern pattern(".*");
    // A lead byte without its successor, a byte that UTF-8 does not use, and an encoded surrogate.
    for (const std::string subject : {"\xC3", "a\xFF!", "\xED\xA0\x80"}) {
        RegexMatch match(pattern, subject);
        EXPECT_FALSE(match.matchesWhole()) << subject.size();
    }
}

TEST(RegexMatchTest, EmbeddedZeroByteIsPartOfTheSubject)
{
    const RegexPattern pattern("a");
    // The explicit length keeps the zero byte; without it the string would be just a, which
    // matches.
    const std::string subject("a\0", 2);
    EXPECT_FALSE(RegexMatch(pattern, subject).matchesWhole());
}

TEST(RegexMatchTest, CatastrophicBacktrackingEndsAsNoMatch)
{
    const RegexPattern pattern("(a+)+b");
    // The nested repeats can divide 40 letters in 2^39 ways, and no b follows, so trying them all
    // would not finish in reasonable time.
    const std::string subject(40, 'a');
    EXPECT_FALSE(RegexMatch(pattern, subject).matchesWhole());
}

} // namespace
} // namespace ravlinrules_52_0
