/*
 * Checks cutting a text into pieces and joining items into one text.
 */
#include "util/TextSplitJoin.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

using Pieces = std::vector<std::string>;

// Empty pieces are kept, so n separators give n + 1 pieces and an empty text gives one.
TEST(Split, CutsAtEachSeparatorCodePoint)
{
    EXPECT_EQ(split("a;b,,c", ";,"), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(split("a;", ";"), (Pieces{"a", ""}));
    EXPECT_EQ(split(";", ";"), (Pieces{"", ""}));
    EXPECT_EQ(split("", ";"), (Pieces{""}));
    EXPECT_EQ(split("abc", ";"), (Pieces{"abc"}));
    EXPECT_EQ(split("a\xC3\xA4" "b\xC3\xA4", "\xC3\xA4"), (Pieces{"a", "b", ""}));
    EXPECT_EQ(split("a;b", ""), (Pieces{"a;b"}));
}

// The last item also gets a separator, so splitting the result again would add an empty piece.
TEST(JoinSet, PutsTheSeparatorAfterEachItemInSetOrder)
{
    EXPECT_EQ(joinSet({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(joinSet({}, ";"), "");
}

// The final pair is joined by " oder ", earlier ones by commas.
TEST(JoinAlternatives, WritesAGermanList)
{
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b"}), "a oder b");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
    EXPECT_EQ(joinAlternatives({"a", "b", "c", "d"}), "a, b, c oder d");
}

} // namespace
} // namespace tovi::util
