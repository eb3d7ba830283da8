/*
 * Checks the conversion from UTF-16 to the single-byte Windows pages 1252 and 850. A character the
 * page lacks becomes the default character and sets a flag, but is no error. The pages named by
 * the file functions, ansi and oem, map to these two.
 */
#include "host/platform/WindowsCodePages.h"

#include <gtest/gtest.h>

namespace tovi::platform {
namespace {

TEST(WindowsCodePages, ConvertsTable)
{
    // The euro sign is byte 0x80 in 1252 but has no place in 850, so there it becomes '_'. The
    // character beyond the first plane takes two UTF-16 units and still gives a single '_'.
    const struct {
        WindowsCodePage codePage;
        std::u16string text;
        std::string converted;
        bool usedDefault;
    } cases[] = {
        {WindowsCodePage::windows1252, u"abc", "abc", false},
        {WindowsCodePage::windows1252, u"Gr\u00FC\u00DFe \u20AC \u201E", "Gr\xFC\xDF" "e \x80 \x84", false},
        {WindowsCodePage::windows1252, u"a\u4E2Db", "a_b", true},
        {WindowsCodePage::windows1252, u"\U0001F600!", "_!", true},
        {WindowsCodePage::windows1252, u"\xD800x", "_x", true},
        {WindowsCodePage::windows1252, u"\u0081", "_", true},
        {WindowsCodePage::oem850, u"\u00FC\u00C4\u2588", "\x81\x8E\xDB", false},
        {WindowsCodePage::oem850, u"\u20AC", "_", true},
    };
    for (const auto& c : cases) {
        const MultiByteText result = wideToWindowsCodePage(c.codePage, c.text, '_');
        EXPECT_EQ(result.text, c.converted) << c.converted;
        EXPECT_EQ(result.usedDefaultChar, c.usedDefault) << c.converted;
        EXPECT_EQ(result.error, 0);
    }
}

TEST(WindowsCodePages, FileApiCodePagesMapToTheEmulatedOnes)
{
    EXPECT_EQ(windowsCodePageFor(CodePage::ansi), WindowsCodePage::windows1252);
    EXPECT_EQ(windowsCodePageFor(CodePage::oem), WindowsCodePage::oem850);
}

} // namespace
} // namespace tovi::platform
