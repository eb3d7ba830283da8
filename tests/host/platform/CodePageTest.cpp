/*
 * Checks the conversions between bytes and UTF-16. The ansi page is handled as UTF-8 here. Bytes
 * that are not valid are refused with an error, while UTF-16 that cannot be converted is replaced
 * by the caller's default character and reported through a flag.
 */
#include "host/platform/CodePage.h"
#include "host/platform/SystemError.h"

#include <gtest/gtest.h>

#include <string>

namespace tovi::platform {
namespace {

TEST(CodePage, FileFunctionsUseTheAnsiCodePage)
{
    EXPECT_TRUE(areFileApisAnsi());
    EXPECT_EQ(fileApiCodePage(), CodePage::ansi);
}

TEST(CodePage, RoundTripsEveryPlane)
{
    // One character each of one, two, three and four bytes; the last one takes two UTF-16 units.
    const std::string text = "a\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80";
    const WideText wide = multiByteToWide(CodePage::ansi, text);
    EXPECT_EQ(wide.error, 0);
    EXPECT_EQ(wide.text, u"a\u00e4\u20ac\U0001F600");

    const MultiByteText back = wideToMultiByte(CodePage::ansi, wide.text, '_');
    EXPECT_EQ(back.error, 0);
    EXPECT_FALSE(back.usedDefaultChar);
    EXPECT_EQ(back.text, text);
}

class CodePageInvalid : public ::testing::TestWithParam<std::string> {};

TEST_P(CodePageInvalid, RefusesBytesThatAreNoText)
{
    const WideText wide = multiByteToWide(CodePage::ansi, GetParam());
    EXPECT_EQ(wide.error, error::noUnicodeTranslation);
    // Nothing of the valid part is kept: "a\x80" gives the empty text, not "a".
    EXPECT_TRUE(wide.text.empty());
}

// The literal with the trailing "a" is split because the hex escape would otherwise take the
// letter as another digit.
INSTANTIATE_TEST_SUITE_P(Sequences, CodePageInvalid, ::testing::Values(
    std::string("\xff"),                 // no lead byte
    std::string("a\x80"),                // stray continuation byte
    std::string("\xc3"),                 // cut off at the end
    std::string("\xe2\x82" "a"),         // cut off inside
    std::string("\xc0\xaf"),             // overlong '/'
    std::string("\xed\xa0\x80"),         // encoded surrogate
    std::string("\xf4\x90\x80\x80")));   // beyond U+10FFFF

TEST(CodePage, LonelySurrogatesBecomeTheDefaultCharacter)
{
    const std::u16string text = {u'a', char16_t(0xDC00), u'b', char16_t(0xD800)};
    const MultiByteText narrow = wideToMultiByte(CodePage::oem, text, '_');
    EXPECT_EQ(narrow.text, "a_b_");
    EXPECT_TRUE(narrow.usedDefaultChar);
}

} // namespace
} // namespace tovi::platform
