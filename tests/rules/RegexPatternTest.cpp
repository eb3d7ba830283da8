/*
 * Checks how patterns compile and what happens to the compiled code on copy, assignment and move.
 * Nearly every check goes through a whole-subject match, since that shows whether a pattern still
 * holds its code. A copy works independently of its source, and a pattern that was moved from is
 * empty and matches nothing, not even the empty text.
 */
#include "rules/RegexPattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/RegexMatch.h"

namespace ravlinrules_52_0 {
namespace {

bool matches(const RegexPattern& pattern, const std::string& subject)
{
    return RegexMatch(pattern, subject).matchesWhole();
}

TEST(RegexPatternTest, InvalidPatternNamesItselfInTheMessage)
{
    try {
        RegexPattern pattern("(");
        // Reached only if the constructor did not throw; otherwise a missing exception would pass
        // unnoticed.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Pattern ( nicht valide", e.what());
    }
}

// The last byte opens a two-byte sequence that has no second byte.
TEST(RegexPatternTest, InvalidUtf8PatternDoesNotCompile) { EXPECT_THROW(RegexPattern("a\xC3"), std::runtime_error); }

TEST(RegexPatternTest, AnchoredAtBothEnds)
{
    const RegexPattern pattern("[0-9]+");
    EXPECT_TRUE(matches(pattern, "123"));
    EXPECT_FALSE(matches(pattern, "123a"));
    EXPECT_FALSE(matches(pattern, "a123"));
    EXPECT_FALSE(matches(pattern, ""));
}

TEST(RegexPatternTest, AlternationCannotEscapeTheAnchors)
{
    // Anchors merely put at the ends, as in ^a|b$, would bind to one alternative each and let ab
    // through. The alternation must be grouped first.
    const RegexPattern pattern("a|b");
    EXPECT_TRUE(matches(pattern, "b"));
    EXPECT_FALSE(matches(pattern, "ab"));
}

TEST(RegexPatternTest, CopyOutlivesTheOriginal)
{
    auto original = std::make_unique<RegexPattern>("x+y");
    const RegexPattern copy(*original);
    // Destroying the original first shows that the copy does not depend on its lifetime.
    original.reset();
    EXPECT_TRUE(matches(copy, "xxy"));
    EXPECT_FALSE(matches(copy, "y"));
}

TEST(RegexPatternTest, AssignmentReplacesTheCode)
{
    RegexPattern pattern("a");
    const RegexPattern other("b");
    pattern = other;
    EXPECT_TRUE(matches(pattern, "b"));
    EXPECT_FALSE(matches(pattern, "a"));
    pattern = RegexPattern("c");
    EXPECT_TRUE(matches(pattern, "c"));
    // The assignments to pattern must leave the source of the first one untouched.
    EXPECT_TRUE(matches(other, "b"));
}

TEST(RegexPatternTest, MovedFromPatternIsEmptyAndMatchesNothing)
{
    RegexPattern pattern("a*");
    RegexPattern taken(std::move(pattern));
    // Using the pattern after the move is intended: its state is defined as empty. Since a* would
    // match the empty text, the failed match below proves that the code is gone.
    EXPECT_TRUE(pattern.isEmpty());
    EXPECT_TRUE(matches(taken, ""));
    EXPECT_FALSE(matches(pattern, ""));
    EXPECT_FALSE(matches(pattern, "a"));

    const RegexPattern copyOfEmpty(pattern);
    EXPECT_TRUE(copyOfEmpty.isEmpty());
    const std::string subject = "a";
    RegexMatch match(copyOfEmpty, subject);
    // Without code there is not even a group 0.
    EXPECT_EQ(0, match.groupCount());
    EXPECT_EQ("", match.group(0));
}

TEST(RegexPatternTest, MatchOfAPatternMovedFromLaterMatchesNothing)
{
    RegexPattern pattern("(a)*");
    const std::string subject = "aa";
    RegexMatch match(pattern, subject);
    // The match was built before the move but looks at the pattern only when matchesWhole runs. A
    // pattern must therefore keep its code until matching is done.
    const RegexPattern taken(std::move(pattern));
    EXPECT_FALSE(match.matchesWhole());
    EXPECT_EQ("", match.group(0));
    EXPECT_TRUE(matches(taken, subject));
}

TEST(RegexPatternTest, SelfAssignmentKeepsTheCode)
{
    RegexPattern pattern("q");
    const RegexPattern& same = pattern;
    // An assignment that released the old code before copying would destroy its own source here.
    pattern = same;
    EXPECT_TRUE(matches(pattern, "q"));
}

} // namespace
} // namespace ravlinrules_52_0
