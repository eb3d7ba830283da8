/*
 * Checks which characters UTF-8 text may contain and where the first illegal one is reported.
 * isLegalText() is run over one table for its restricted and one for its unrestricted set, with
 * and without the position output. firstDisallowedPosition() counts differently: it gives the
 * position behind the outsider, or -1 if there is none.
 */
#include "util/LegalText.h"

#include "util/Utf8.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

struct LegalCase {
    const char* text;
    bool restricted;
    std::size_t position; // kNoPosition for a legal text
};

void PrintTo(const LegalCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"' << (c.restricted ? " restricted" : "");
}

class LegalText : public ::testing::TestWithParam<LegalCase> {};

TEST_P(LegalText, ReportsTheFirstIllegalCodePoint)
{
    const LegalCase& c = GetParam();
    // Starts at 0 so that a legal text has to store kNoPosition; an output left untouched would
    // fail.
    std::size_t position = 0;
    EXPECT_EQ(isLegalText(c.text, c.restricted, position), c.position == kNoPosition);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(isLegalText(c.text, c.restricted), c.position == kNoPosition);
}

// The literals are split after some escapes because a hex escape takes in each hex digit that
// follows: in "\x9F" "e" the letter would otherwise become part of the number.
INSTANTIATE_TEST_SUITE_P(Restricted, LegalText, ::testing::Values(
    LegalCase{"", true, kNoPosition},
    LegalCase{"Stra\xC3\x9F" "e 12", true, kNoPosition},
    LegalCase{"\xC5\x92uvre \xE2\x82\xAC", true, kNoPosition},
    LegalCase{"a\tb", true, 1},
    LegalCase{"a\nb", true, 1},
    LegalCase{"\xC2\xA9", true, 0},
    LegalCase{"x\xC2\xB7", true, 1},
    LegalCase{"ab\xC2\xA4", true, 2},           // currency sign: no Latin-9 byte
    LegalCase{"a\xE4\xB8\xAD", true, 1},
    LegalCase{"ab\xFF", true, 2},
    LegalCase{"ab\x7F", true, 2}));

// A combining mark is judged together with the letter before it: U+030C is legal after "J" but not
// after "j". A refused mark is reported at its own position, 1 in "A" plus U+0302, and at 0 if no
// letter precedes it.
INSTANTIATE_TEST_SUITE_P(Unrestricted, LegalText, ::testing::Values(
    LegalCase{"", false, kNoPosition},
    LegalCase{"a\tb\r\n\xC2\xA9\xC2\xA4\xE1\xBA\x9E", false, kNoPosition},
    LegalCase{"D\xCC\x82", false, kNoPosition},
    LegalCase{"n\xCC\x82\xCC\x82", false, kNoPosition}, // a mark counts as its base letter
    LegalCase{"J\xCC\x8C" "a", false, kNoPosition},
    LegalCase{"\xCC\x82", false, 0},
    LegalCase{"A\xCC\x82", false, 1},
    LegalCase{"j\xCC\x8C", false, 1},
    LegalCase{"J\xCC\x82", false, 1},
    LegalCase{"ab\xE4\xB8\xAD", false, 2},
    LegalCase{"a\x01", false, 1},
    LegalCase{"a\xC3", false, 1}));

// Positions count bytes and include the outsider: in "ab" plus the two bytes of U+00A9 it ends at
// 4. A broken sequence counts as one byte, so "a\xC3x" gives 2. With the flag set, tab, carriage
// return and line feed are allowed.
TEST(FirstDisallowedPosition, GivesThePositionAfterTheFirstOutsider)
{
    EXPECT_EQ(firstDisallowedPosition("", false), -1);
    EXPECT_EQ(firstDisallowedPosition("Stra\xC3\x9F" "e", false), -1);
    EXPECT_EQ(firstDisallowedPosition("ab\xC2\xA9", false), 4);
    EXPECT_EQ(firstDisallowedPosition("a\tb", false), 2);
    EXPECT_EQ(firstDisallowedPosition("a\tb\r\n", true), -1);
    EXPECT_EQ(firstDisallowedPosition("a\tb\x01", true), 4);
    EXPECT_EQ(firstDisallowedPosition("a\xE4\xB8\xAD", true), 4);
    EXPECT_EQ(firstDisallowedPosition("a\xC3x", true), 2);
}

} // namespace
} // namespace tovi::util
