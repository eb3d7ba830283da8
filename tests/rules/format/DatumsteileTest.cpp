/*
 * Checks the small container that maps the part letters of a date to numbers, including its
 * defaults, comparison and text form.
 */
#include "rules/format/Datumsteile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace ravlinrules_52_0 {
namespace {

TEST(DatumsteileTest, HoldsOneNumberPerPartLetter)
{
    // The day is given twice, and the first number, 24, is kept.
    Datumsteile teile{{'d', 24}, {'M', 12}, {'d', 7}};
    EXPECT_EQ(24, teile.oder('d', 1));
    EXPECT_EQ(12, teile.oder('M', 1));
    EXPECT_EQ(1970, teile.oder('y', 1970));
    EXPECT_FALSE(teile.hat('y'));
    EXPECT_FALSE(teile.empty());
    // Unlike a repeated letter in the initialiser list, setze overwrites.
    teile.setze('d', 3);
    EXPECT_EQ(3, teile.oder('d', 1));
    EXPECT_TRUE(Datumsteile().empty());
    EXPECT_THROW(teile.setze('x', 1), std::invalid_argument);
    EXPECT_FALSE(teile.hat('x'));
}

TEST(DatumsteileTest, EqualWhenTheSamePartsHoldTheSameNumbers)
{
    EXPECT_EQ((Datumsteile{{'d', 0}}), (Datumsteile{{'d', 0}}));
    // A part that holds 0 differs from a missing part.
    EXPECT_NE((Datumsteile{{'d', 0}}), Datumsteile());
    EXPECT_NE((Datumsteile{{'d', 1}}), (Datumsteile{{'M', 1}}));
    EXPECT_NE((Datumsteile{{'d', 1}, {'y', 2021}}), (Datumsteile{{'d', 1}, {'y', 2020}}));
    std::ostringstream text;
    // Parts are printed in a fixed order, so the day comes first although the year was given
    // first.
    text << Datumsteile{{'y', 2021}, {'d', 5}};
    EXPECT_EQ("{d: 5, y: 2021}", text.str());
}

} // namespace
} // namespace ravlinrules_52_0
