/*
 * Checks trimming a set of code points from one or both ends of a text. Each row runs through the
 * copying and the in-place forms, which must give the same result.
 */
#include "util/TextTrim.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

struct TrimCase {
    const char* text;
    const char* set;
    const char* both;
    const char* left;
    const char* right;
};

void PrintTo(const TrimCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" set \"" << c.set << '"';
}

class Trim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Trim, CopyingAndInPlaceFormsAgree)
{
    const TrimCase& c = GetParam();
    // const selects the copying overloads; the variable inPlace below is not const and is changed
    // by the call.
    const std::string text = c.text;
    EXPECT_EQ(trim(text, c.set), c.both);
    EXPECT_EQ(trimLeft(text, c.set), c.left);
    EXPECT_EQ(trimRight(text, c.set), c.right);

    std::string inPlace = c.text;
    trim(inPlace, c.set);
    EXPECT_EQ(inPlace, c.both);
    // The previous call has shortened the string, so each in-place form starts from a fresh copy.
    inPlace = c.text;
    trimLeft(inPlace, c.set);
    EXPECT_EQ(inPlace, c.left);
    inPlace = c.text;
    trimRight(inPlace, c.set);
    EXPECT_EQ(inPlace, c.right);
}

// Trimming stops at the first code point outside the set, so inner blanks stay and "0012300"
// without its outer zeros is "123". An empty set removes nothing.
INSTANTIATE_TEST_SUITE_P(Texts, Trim, ::testing::Values(
    TrimCase{" \tabc \r\n", kDefaultTrimSet, "abc", "abc \r\n", " \tabc"},
    TrimCase{"abc", kDefaultTrimSet, "abc", "abc", "abc"},
    TrimCase{"ab  ", kDefaultTrimSet, "ab", "ab  ", "ab"},
    TrimCase{"   ", kDefaultTrimSet, "", "", ""},
    TrimCase{"", kDefaultTrimSet, "", "", ""},
    TrimCase{"a b", kDefaultTrimSet, "a b", "a b", "a b"},
    TrimCase{"\xC3\xA4x\xC3\xA4", "\xC3\xA4", "x", "x\xC3\xA4", "\xC3\xA4x"},
    TrimCase{"0012300", "0", "123", "12300", "00123"},
    TrimCase{" ab\xC3 ", kDefaultTrimSet, "ab\xC3", "ab\xC3 ", " ab\xC3"},  // an unreadable byte is kept
    TrimCase{" ab ", "", " ab ", " ab ", " ab "},
    TrimCase{"a\xC3\xC3", "", "a\xC3\xC3", "a\xC3\xC3", "a\xC3\xC3"},
    // Letters that share their first byte: only whole code points of the set go.
    TrimCase{"\xC3\xB6" "a\xC3\xB6", "\xC3\xA4", "\xC3\xB6" "a\xC3\xB6", "\xC3\xB6" "a\xC3\xB6", "\xC3\xB6" "a\xC3\xB6"},
    // A set that is not valid UTF-8 removes nothing.
    TrimCase{"ab", "\xC3", "ab", "ab", "ab"},
    TrimCase{" \xC3 ", " \xC3", " \xC3 ", " \xC3 ", " \xC3 "}));

TEST(Trim, DefaultSetIsBlankTabReturnAndLineFeed)
{
    EXPECT_STREQ(kDefaultTrimSet, " \t\r\n");
    // The vertical tab is not in the default set, although isspace counts it as white space, so it
    // stays at the end.
    EXPECT_EQ(trim(std::string("\n\r\t x\v")), "x\v");
}

} // namespace
} // namespace tovi::util
