/*
 * Checks printf-style formatting cut to a maximum length, with the empty text for a null format or
 * a limit of zero or less.
 */
#include "util/FormatText.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

TEST(FormatText, FormatsAndCutsToTheMaximumLength)
{
    EXPECT_EQ(formatText(5, "%d", 1234567), "12345");
    EXPECT_EQ(formatText(20, "%s-%03d", "ab", 7), "ab-007");
    EXPECT_EQ(formatText(6, "%s-%03d", "ab", 7), "ab-007");
    EXPECT_EQ(formatText(1, "%s", "xyz"), "x");
}

TEST(FormatText, GivesTheEmptyTextWhenNothingIsWritten)
{
    EXPECT_EQ(formatText(10, nullptr), "");
    EXPECT_EQ(formatText(10, "%s", ""), "");
    EXPECT_EQ(formatText(0, "%d", 1), "");
    EXPECT_EQ(formatText(-3, "%d", 1), "");
}

TEST(FormatText, AllocatesOnlyWhatTheResultNeeds)
{
    // A buffer sized by the limit would take about 2 GB here, while the result needs two
    // characters.
    EXPECT_EQ(formatText(2147483647, "%d", 42), "42");
}

} // namespace
} // namespace tovi::util
