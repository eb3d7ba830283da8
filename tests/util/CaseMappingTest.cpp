/*
 * Checks upper and lower case mapping of UTF-8 text and the comparison that ignores case. The
 * mapping follows a limited table: characters outside it and unreadable bytes are copied
 * unchanged. The comparison orders texts by the bytes of their lower case forms, so it depends on
 * the same mapping.
 */
#include "util/CaseMapping.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

struct CaseCase {
    const char* text;
    const char* lower;
    const char* upper;
};

void PrintTo(const CaseCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class CaseMapping : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseMapping, MapsByTheTable)
{
    const CaseCase& c = GetParam();
    EXPECT_EQ(toLower(c.text), c.lower);
    EXPECT_EQ(toUpper(c.text), c.upper);
}

// Mapping is not always reversible: capital sharp s becomes ß, but ß stays as it is in upper case.
// ǰ has no single capital, so it grows to J plus a combining caron, and lower case joins that pair
// again. The literals are split after \x9F because a following "e" would be read as part of the
// hex escape.
INSTANTIATE_TEST_SUITE_P(Texts, CaseMapping, ::testing::Values(
    CaseCase{"", "", ""},
    CaseCase{"TRUE ja 1", "true ja 1", "TRUE JA 1"},
    CaseCase{"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\x84\xC3\x96\xC3\x9C"},
    CaseCase{"stra\xC3\x9F" "e", "stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},
    CaseCase{"\xE1\xBA\x9E", "\xC3\x9F", "\xE1\xBA\x9E"},                   // capital sharp s
    CaseCase{"\xC3\xBF\xC5\xB8", "\xC3\xBF\xC3\xBF", "\xC5\xB8\xC5\xB8"},   // ÿ and Ÿ
    CaseCase{"\xC5\x92uvre", "\xC5\x93uvre", "\xC5\x92UVRE"},               // Œ
    CaseCase{"\xC4\xB0\xC4\xB1", "\xC4\xB0\xC4\xB1", "\xC4\xB0\xC4\xB1"},   // dotted I, dotless i
    CaseCase{"\xC2\xB5", "\xC2\xB5", "\xC2\xB5"},                           // micro sign
    CaseCase{"\xE1\xBB\xB8\xE1\xBB\xB9", "\xE1\xBB\xB9\xE1\xBB\xB9", "\xE1\xBB\xB8\xE1\xBB\xB8"},
    CaseCase{"\xCE\x91\xE4\xB8\xAD", "\xCE\x91\xE4\xB8\xAD", "\xCE\x91\xE4\xB8\xAD"}, // outside the table
    CaseCase{"\xC7\xB0", "\xC7\xB0", "J\xCC\x8C"},                         // ǰ
    CaseCase{"J\xCC\x8C", "\xC7\xB0", "J\xCC\x8C"},
    CaseCase{"j\xCC\x8C", "\xC7\xB0", "J\xCC\x8C"},
    CaseCase{"a\xCC\x8C", "a\xCC\x8C", "A\xCC\x8C"}));

TEST(CaseMapping, CopiesUnreadableBytesUnchanged)
{
    // A lead byte without its continuation must not swallow the next letter: B after \xC3 still
    // becomes b.
    EXPECT_EQ(toLower("A\xC3" "B\xFF\xEF\xBF\xBF"), "a\xC3" "b\xFF\xEF\xBF\xBF");
    EXPECT_EQ(toUpper("a\xE2\x82"), "A\xE2\x82");
    // An unreadable byte between "j" and the caron keeps them apart.
    EXPECT_EQ(toLower("j\xFF\xCC\x8C"), "j\xFF\xCC\x8C");
}

TEST(CompareIgnoreCase, ComparesTheLowerCaseBytes)
{
    EXPECT_EQ(compareIgnoreCase("\xC3\x84pfel", "\xC3\xA4PFEL"), 0);
    EXPECT_LT(compareIgnoreCase("abc", "ABD"), 0);
    // ä starts with 0xC3, above 0x7A for z; compared as signed char it would come first.
    EXPECT_GT(compareIgnoreCase("\xC3\xA4", "z"), 0); // UTF-8 bytes compare unsigned
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
}

} // namespace
} // namespace tovi::util
