/*
 * Checks the path from a date pattern and a text to a point in time and back. The tests climb from
 * the pattern's part letters and separators, through the expression built from them, to the
 * numbers read out of a value and the ranges these must keep. Two ways of parsing then sit on top:
 * one fills gaps with defaults, the other throws when a value does not fit. Writing comes last and
 * is fed back into the checked parse. The tests share no state and can run in any order.
 */
#include "rules/format/DatePatternParser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rules/RegexMatch.h"
#include "tests/rules/format/Zeitpunkt.h"

namespace ravlinrules_52_0 {
namespace {

using namespace DatePatternParser;
using test::zeitpunkt;

TEST(DatePatternParserTest, PartOrderFollowsThePattern)
{
    EXPECT_EQ((std::vector<char>{'y'}), getTeilReihenfolge("yyyy"));
    EXPECT_EQ((std::vector<char>{'y', 'M', 'd'}), getTeilReihenfolge("yyyyMMdd"));
    EXPECT_EQ((std::vector<char>{'d', 'M', 'y'}), getTeilReihenfolge("d.M.yyyy"));
    EXPECT_EQ((std::vector<char>{'d', 'M'}), getTeilReihenfolge("dd.MM."));
    EXPECT_EQ((std::vector<char>{'y', 'M', 'd', 'H', 'm', 's'}), getTeilReihenfolge("yyyy-MM-dd'T'HH:mm:ss"));
    // A year counts only as four letters, and hour and minute only when doubled, while day and
    // month may also stand as a single letter. A pattern without a recognised part gives an empty
    // list, not an error.
    EXPECT_TRUE(getTeilReihenfolge("yy").empty());
    EXPECT_TRUE(getTeilReihenfolge("H.m").empty());
}

TEST(DatePatternParserTest, SeparatorsUnquoteTheT)
{
    // The quotes are dropped, so the T counts as a separator like the dashes and the colon.
    EXPECT_EQ((std::vector<char>{'-', '-', 'T', ':'}), getTrennzeichen("yyyy-MM-dd'T'HH:mm"));
    EXPECT_EQ((std::vector<char>{'.', '.'}), getTrennzeichen("dd.MM."));
    EXPECT_TRUE(getTrennzeichen("ddMM").empty());
}

TEST(DatePatternParserTest, PatternBecomesAnExpressionWithAGroupPerPartAndSeparator)
{
    const RegexPattern ausdruck = musterZuRegex("dd.MM.yyyy");
    // The slash and the x stand where the pattern has dots. The expression still matches, so a
    // match alone does not prove that the separators are right.
    const std::string wert = "24/12x2021";
    RegexMatch match(ausdruck, wert);
    ASSERT_TRUE(match.matchesWhole());
    EXPECT_EQ(6, match.groupCount());
    // Parts and separators alternate from group 1: 24, slash, 12, x, 2021. The year is therefore
    // group 5.
    EXPECT_EQ("/", match.group(2));
    EXPECT_EQ("2021", match.group(5));
}

struct TeileCase {
    const char* wert;
    const char* muster;
    Datumsteile erwartet;
};

class BaueDatumsteileTest : public testing::TestWithParam<TeileCase> {};

TEST_P(BaueDatumsteileTest, ReadsTheNumbersOfAFittingValue)
{
    EXPECT_EQ(GetParam().erwartet, baueDatumsteile({GetParam().wert, GetParam().muster}));
}

// An empty expectation means that the value does not fit. Zeros are still read as numbers, because
// ranges are left to pruefeDatumsteile. The refused values cover a wrong, a missing and a digit
// separator, a trailing blank, a non-ASCII byte in a text of the right length, and a pattern that
// has no part at all.
INSTANTIATE_TEST_SUITE_P(Cases, BaueDatumsteileTest,
                         testing::Values(TeileCase{"24.12.2021", "dd.MM.yyyy", {{'d', 24}, {'M', 12}, {'y', 2021}}},
                                         TeileCase{"5.3.2021", "d.M.yyyy", {{'d', 5}, {'M', 3}, {'y', 2021}}},
                                         TeileCase{"20211224", "yyyyMMdd", {{'y', 2021}, {'M', 12}, {'d', 24}}},
                                         TeileCase{"2021-12-24T23:05:59",
                                                   "yyyy-MM-dd'T'HH:mm:ss",
                                                   {{'y', 2021}, {'M', 12}, {'d', 24}, {'H', 23}, {'m', 5}, {'s', 59}}},
                                         TeileCase{"00.00.0000", "dd.MM.yyyy", {{'d', 0}, {'M', 0}, {'y', 0}}},
                                         TeileCase{"24-12-2021", "dd.MM.yyyy", {}},
                                         TeileCase{"2412.2021", "dd.MM.yyyy", {}},
                                         TeileCase{"24512.2021", "dd.MM.yyyy", {}},
                                         TeileCase{"24.12.2021 ", "dd.MM.yyyy", {}},
                                         TeileCase{"24.12.202\xC3", "dd.MM.yyyy", {}}, TeileCase{"", "dd.MM.yyyy", {}},
                                         TeileCase{"--", "--", {}}));

TEST(DatePatternParserTest, PartValidity)
{
    EXPECT_TRUE(pruefeDatumsteile({{'d', 29}, {'M', 2}, {'y', 2020}}));
    EXPECT_FALSE(pruefeDatumsteile({{'d', 29}, {'M', 2}, {'y', 2021}}));
    // Without a year, 29 February is refused, as in a year that is not a leap year.
    EXPECT_FALSE(pruefeDatumsteile({{'d', 29}, {'M', 2}}));
    // Parts that are absent do not count against the others: 31 passes alone but fails together
    // with April.
    EXPECT_TRUE(pruefeDatumsteile({{'d', 31}}));
    EXPECT_FALSE(pruefeDatumsteile({{'d', 32}}));
    EXPECT_FALSE(pruefeDatumsteile({{'d', 0}, {'M', 1}}));
    EXPECT_FALSE(pruefeDatumsteile({{'d', 31}, {'M', 4}}));
    EXPECT_FALSE(pruefeDatumsteile({{'M', 13}}));
    EXPECT_FALSE(pruefeDatumsteile({{'M', 0}}));
    // 1400 is the earliest year that Boost.Date_Time can represent, so 1399 must fail here before
    // a date is built from it.
    EXPECT_TRUE(pruefeDatumsteile({{'y', 1400}}));
    EXPECT_FALSE(pruefeDatumsteile({{'y', 1399}}));
    EXPECT_TRUE(pruefeDatumsteile({{'H', 23}, {'m', 59}, {'s', 59}}));
    EXPECT_FALSE(pruefeDatumsteile({{'H', 24}}));
    EXPECT_FALSE(pruefeDatumsteile({{'m', 60}}));
    EXPECT_FALSE(pruefeDatumsteile({{'s', 60}}));
}

TEST(DatePatternParserTest, PlainParseKeepsItsDefaults)
{
    EXPECT_EQ(zeitpunkt(2021, 12, 24), parse({"24.12.2021", "dd.MM.yyyy"}));
    // When nothing can be read, each part takes its default, which gives 1 January 1970 instead of
    // an error.
    EXPECT_EQ(zeitpunkt(1970, 1, 1), parse({"garbage", "dd.MM.yyyy"}));
    EXPECT_EQ(zeitpunkt(1970, 3, 5), parse({"05.03", "dd.MM"}));
    // The hour is not range-checked here: 24 hours are added to 24 December and give midnight of
    // the 25th.
    EXPECT_EQ(zeitpunkt(2021, 12, 25), parse({"2021-12-24T24:00", "yyyy-MM-dd'T'HH:mm"}));
    // Defaults replace missing parts only. A day that the calendar lacks still raises an
    // exception.
    EXPECT_THROW(parse({"31.02.2021", "dd.MM.yyyy"}), std::out_of_range);
}

TEST(DatePatternParserTest, CheckedParseRejectsWhatDoesNotFit)
{
    EXPECT_EQ(zeitpunkt(2021, 12, 24, 23, 5, 59), parseGeprueft({"2021-12-24T23:05:59", "yyyy-MM-dd'T'HH:mm:ss"}));
    // The message is compared as well as the type, which EXPECT_THROW cannot do. FAIL makes the
    // test fail if the call returns normally.
    try {
        parseGeprueft({"garbage", "dd.MM.yyyy"});
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.", e.what());
    }
    // These values fit the pattern, so they pass the first stage and fail in the range check, with
    // its own message.
    for (const char* wert : {"31.02.2021", "00.01.2021", "01.13.2021"}) {
        try {
            parseGeprueft({wert, "dd.MM.yyyy"});
            FAIL() << wert;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind "
                         "ungueltig.",
                         e.what());
        }
    }
    // The plain parse rolls the same value over to the next day.
    EXPECT_THROW(parseGeprueft({"2021-12-24T24:00", "yyyy-MM-dd'T'HH:mm"}), std::runtime_error);
}

TEST(DatePatternParserTest, WritesDayAndMonthWithTwoDigits)
{
    const auto fuenfterMaerz = zeitpunkt(2021, 3, 5, 7, 8, 9);
    EXPECT_EQ("05.03.", formatiere(fuenfterMaerz, "dd.MM."));
    // Single letters in the pattern do not shorten the output: day 5 is still written as 05.
    EXPECT_EQ("05.03.2021", formatiere(fuenfterMaerz, "d.M.yyyy"));
    EXPECT_EQ("20210305", formatiere(fuenfterMaerz, "yyyyMMdd"));
    EXPECT_EQ("2021-03-05T07:08:09", formatiere(fuenfterMaerz, "yyyy-MM-dd'T'HH:mm:ss"));
    EXPECT_EQ("0305", formatiere(fuenfterMaerz, "MMdd"));
    EXPECT_EQ("", formatiere(test::KEIN_ZEITPUNKT, "dd.MM.yyyy"));
}

TEST(DatePatternParserTest, EveryPlaceholderRoundTrips)
{
    // A leap day with a different number in every part, so that swapped or lost parts show up in
    // the comparison.
    const auto zeit = zeitpunkt(2024, 2, 29, 13, 45, 30);
    for (const char* muster : {"yyyy-MM-dd'T'HH:mm:ss", "ddMMyyyyHHmmss", "d.M.yyyy HH:mm:ss", "ss/mm/HH dd.MM.yyyy"}) {
        EXPECT_EQ(zeit, parseGeprueft({formatiere(zeit, muster), muster})) << muster;
    }
    // The pattern drops the year, so 2024 comes back as the default 1970. The 28th is used because
    // 1970 has no 29 February.
    EXPECT_EQ(zeitpunkt(1970, 2, 28), parseGeprueft({formatiere(zeitpunkt(2024, 2, 28), "dd.MM."), "dd.MM."}));
}

} // namespace
} // namespace ravlinrules_52_0
