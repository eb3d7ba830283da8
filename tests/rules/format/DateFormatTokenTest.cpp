/*
 * Checks the lookup of date tokens by order letter, their equality, and the month texts and
 * numbers of period bounds.
 */
#include "rules/format/DateFormatToken.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/format/Bereichsgrenze.h"

namespace ravlinrules_52_0 {
namespace {

TEST(DateFormatTokenTest, OrderLettersNameTheirTokens)
{
    EXPECT_EQ(JAHR_TOKEN, tokenFuerReihenfolge('J'));
    EXPECT_EQ(MONAT_TOKEN, tokenFuerReihenfolge('M'));
    EXPECT_EQ(TAG_TOKEN, tokenFuerReihenfolge('T'));
    // The text of zeros is as wide as the year part, four digits.
    EXPECT_EQ("0000", tokenFuerReihenfolge('J').nullText);
    try {
        tokenFuerReihenfolge('D');
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Unerlaubte Eingabe D", e.what());
    }
}

TEST(DateFormatTokenTest, TokensAreEqualByTheirLetter)
{
    // The null text differs from that of TAG_TOKEN on purpose: only the letter takes part in the
    // comparison.
    EXPECT_EQ(TAG_TOKEN, (DateFormatToken{'d', "0"}));
    EXPECT_NE(TAG_TOKEN, MONAT_TOKEN);
}

TEST(DateFormatTokenTest, BoundsOfAPeriod)
{
    EXPECT_EQ("01", getMonatText(Bereichsgrenze::ANFANG));
    EXPECT_EQ("12", getMonatText(Bereichsgrenze::ENDE));
    EXPECT_EQ(Bereichsgrenze::ANFANG, getBereichsgrenze(true));
    EXPECT_EQ(Bereichsgrenze::ENDE, getBereichsgrenze(false));
    // Pins the numeric value, so that reordering the enumerators is noticed.
    EXPECT_EQ(1, static_cast<int>(Bereichsgrenze::ENDE));
}

} // namespace
} // namespace ravlinrules_52_0
