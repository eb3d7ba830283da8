/*
 * Checks that DatePatternMatcher reads dates just as the regular expression built from the same
 * pattern would. Two helpers turn a pattern and a value into a list of numbers, one through the
 * expression and one through the matcher, and the central test compares the lists for many altered
 * values. Further tests fix which patterns count as fixed width, single readings, and the reuse of
 * matchers.
 */
#include "rules/format/DatePatternMatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/RegexMatch.h"
#include "rules/format/DatePatternParser.h"

namespace ravlinrules_52_0 {
namespace {

// What the pattern's expression says of the value: the digit groups in order when the whole value matches and
// every other group is the next separator; nothing otherwise.
std::vector<int> zahlenNachAusdruck(const std::string& muster, const std::string& wert)
{
    const RegexPattern ausdruck = DatePatternParser::musterZuRegex(muster);
    RegexMatch match(ausdruck, wert);
    if (!match.matchesWhole()) {
        return {};
    }
    const std::vector<char> trenner = DatePatternParser::getTrennzeichen(muster);
    std::size_t naechster = 0;
    std::vector<int> zahlen;
    // Starts at 1 because group 0 is the whole match.
    for (int g = 1; g < match.groupCount(); ++g) {
        const std::string text = match.group(g);
        // Digits are tested before separators, so a digit standing in a separator's place is taken
        // as a further number.
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
            zahlen.push_back(std::stoi(text));
        } else if (naechster < trenner.size() && text == std::string(1, trenner[naechster])) {
            ++naechster;
        } else {
            return {};
        }
    }
    // Drops readings with surplus numbers: "24112.2021" for "dd.MM.yyyy" gives 24, 1, 12 and 2021,
    // four numbers for three parts, hence nothing.
    return zahlen.size() == DatePatternParser::getTeilReihenfolge(muster).size() ? zahlen : std::vector<int>{};
}

// Lists the parts read by the matcher in pattern order. A failed reading has no parts and gives an
// empty list, the same answer as the expression's helper, so the two can be compared directly.
std::vector<int> zahlenDesMatchers(const std::string& muster, const std::string& wert)
{
    const Datumsteile teile = DatePatternMatcher(muster).lies(wert);
    std::vector<int> zahlen;
    for (char buchstabe : DatePatternParser::getTeilReihenfolge(muster)) {
        if (teile.hat(buchstabe)) {
            zahlen.push_back(teile.oder(buchstabe, 0));
        }
    }
    return zahlen;
}

struct FormCase {
    const char* muster;
    bool festeBreite;
};

class DatePatternMatcherFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(DatePatternMatcherFormTest, OnlyFixedWidthPatternsAreMatchedByPosition)
{
    EXPECT_EQ(GetParam().festeBreite, DatePatternMatcher(GetParam().muster).isFesteBreite()) << GetParam().muster;
}

// Single letters, a three-letter month, a two-letter year, a line feed and bytes beyond ASCII each
// rule out fixed width.
INSTANTIATE_TEST_SUITE_P(Cases, DatePatternMatcherFormTest,
                         testing::Values(FormCase{"yyyyMMdd", true}, FormCase{"dd.MM.yyyy", true},
                                         FormCase{"dd.MM.", true}, FormCase{"yyyy-MM-dd'T'HH:mm:ss", true},
                                         FormCase{"yyyy", true}, FormCase{"d.M.yyyy", false},
                                         FormCase{"dd.MMM.yyyy", false}, FormCase{"yy.MM", false},
                                         FormCase{"dd\nMM.yyyy", false}, FormCase{"dd\xC3\xA4MM", false}));

// Every position of some valid values replaced by bytes that fit, fit another group, or fit nothing: the
// position-by-position reading must say what the expression says.
TEST(DatePatternMatcherTest, FixedWidthReadingGivesTheExpressionsAnswer)
{
    const std::vector<std::pair<std::string, std::string>> gueltig{
        {"dd.MM.yyyy", "24.12.2021"}, {"yyyyMMdd", "20211224"}, {"dd.MM.", "05.03."},
        {"yyyy-MM-dd'T'HH:mm:ss", "2021-12-24T23:05:59"}, {"dd1MM", "24112"}, {"yyyyyyyy", "20212022"},
        {"dd.MM.yyyy", "39.19.9999"}};
    // The line feed and the zero byte are appended as characters: a zero inside the literal would
    // end the text there when the string is built from it.
    const std::string ersatz = std::string("0123456789.-T:x/ ") + '\n' + '\0' + "\xC3\xFF";
    int verglichen = 0;
    for (const auto& [muster, wert] : gueltig) {
        // Stops at once if a pattern is not of fixed width, as the comparison is meant for reading
        // by position.
        ASSERT_TRUE(DatePatternMatcher(muster).isFesteBreite()) << muster;
        EXPECT_EQ(zahlenNachAusdruck(muster, wert), zahlenDesMatchers(muster, wert)) << muster << " " << wert;
        for (std::size_t i = 0; i < wert.size(); ++i) {
            for (char c : ersatz) {
                std::string variante = wert;
                variante[i] = c;
                EXPECT_EQ(zahlenNachAusdruck(muster, variante), zahlenDesMatchers(muster, variante))
                    << muster << " at " << i;
                ++verglichen;
            }
        }
        // One byte too many or too few must give nothing.
        EXPECT_TRUE(zahlenDesMatchers(muster, wert + "0").empty());
        EXPECT_TRUE(zahlenDesMatchers(muster, wert.substr(1)).empty());
    }
    // Guards against loops that hardly run: the values have 66 positions in all and there are 21
    // replacement bytes, which makes 1386 comparisons.
    EXPECT_GT(verglichen, 1000);
}

// An empty erwartet means that the value does not match; otherwise it maps pattern letters to
// numbers.
struct LeseCase {
    const char* muster;
    const char* wert;
    Datumsteile erwartet;
};

class DatePatternMatcherLeseTest : public testing::TestWithParam<LeseCase> {};

TEST_P(DatePatternMatcherLeseTest, ReadsLikeTheExpression)
{
    EXPECT_EQ(GetParam().erwartet, DatePatternMatcher(GetParam().muster).lies(GetParam().wert));
}

// Reading is no calendar check: month 13 is read as it stands, while month 22 and day 40 do not
// fit the expression.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatePatternMatcherLeseTest,
    testing::Values(LeseCase{"dd.MM.yyyy", "24.13.2021", {{'d', 24}, {'M', 13}, {'y', 2021}}},
                    LeseCase{"dd.MM.yyyy", "24.22.2021", {}}, LeseCase{"dd.MM.yyyy", "40.01.2021", {}},
                    // A digit where a separator stands is a surplus number.
                    LeseCase{"dd.MM.yyyy", "24112.2021", {}}, LeseCase{"yyyyyyyy", "20212022", {}},
                    // The expression's "." takes no line feed.
                    LeseCase{"dd\nMM", "24\n12", {}}, LeseCase{"d.M.yyyy", "5.12.2021", {{'d', 5}, {'M', 12}, {'y', 2021}}},
                    // A stray letter stands for itself.
                    LeseCase{"yy.MM", "yy.12", {{'M', 12}}}, LeseCase{"yy.MM", "20.12", {}},
                    LeseCase{"H.m", "1.2", {}}));

TEST(DatePatternMatcherTest, SameMatcherForThePatternWithinAThread)
{
    // The reference is kept across later calls of fuer, and the addresses show that a repeated
    // pattern gets the same object and a different pattern another one.
    const DatePatternMatcher& erster = DatePatternMatcher::fuer("dd.MM.yyyy");
    EXPECT_EQ(&erster, &DatePatternMatcher::fuer("dd.MM.yyyy"));
    EXPECT_NE(&erster, &DatePatternMatcher::fuer("yyyyMMdd"));
}

} // namespace
} // namespace ravlinrules_52_0
