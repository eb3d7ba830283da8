/*
 * Checks how a print file name is built from a path, a block name and two flags, and how UTF-8
 * text is converted to ANSI. The name test compares a table of inputs with exact results. The
 * conversion test runs through plain, partly convertible and unreadable text, and reads the shared
 * host logger between the steps. It therefore clears that logger first and depends on the order of
 * its steps.
 */
#include "comp/tovioxa2/print/PrintFileName.h"

#include "host/lib/DefaultFactories.h"

#include <gtest/gtest.h>

namespace tovi::oxa2 {
namespace {

int countLevel3()
{
    int count = 0;
    for (const auto& entry : host::hostLogger().entries()) {
        // The comparison adds 1 or 0, so the result covers everything logged since the last
        // clear().
        count += entry.level == 3;
    }
    return count;
}

TEST(MakePrintFileName, Table)
{
    // With several blocks the block name replaces %t, or goes before the extension if the path has
    // no %t. In place of %t, ".." becomes "__", while "a.b" stays as it is.
    const struct {
        const char* path;
        const char* block;
        bool nameOnly;
        bool several;
        const char* name;
    } cases[] = {
        {"out/report.pdf", "a", false, false, "out\\report.pdf"},
        {"out/report.pdf", "a", false, true, "out\\report_a.pdf"},
        {"out/report.pdf", "b", false, true, "out\\report_b.pdf"},
        {"out\\", "b", false, true, "out\\._b"},
        {"out_%t.pdf", "a", false, true, "out_a.pdf"},
        {"%t/%t.pdf", "a", false, true, "a\\a.pdf"},
        {"report.pdf", "a", false, true, "report_a.pdf"},
        {"out/report.pdf", "../x:y", false, true, "out\\report_.._x_y.pdf"},
        {"out/%t/r.pdf", "..", false, true, "out\\__\\r.pdf"},
        {"out/%t/r.pdf", ".", false, true, "out\\_\\r.pdf"},
        {"out/%t/r.pdf", "a.b", false, true, "out\\a.b\\r.pdf"},
        {"out/report.pdf", "", true, false, "Uebertragungsprotokoll"},
        {"out/report.pdf", "Block", true, true, "Block"},
        {"out/report.pdf", "Gr\xC3\xBC\xC3\x9F" "e", false, true, "out\\report_Gr\xFC\xDF" "e.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(makePrintFileName(c.path, c.block, c.nameOnly, c.several), c.name) << c.path << " " << c.block;
    }
}

TEST(ConvertUtf8ToAnsi, ReplacesWhatTheCodePageLacksAndKeepsWhatItCannotRead)
{
    host::hostLogger().clear();
    EXPECT_EQ(convertUtf8ToAnsi("plain"), "plain");
    EXPECT_EQ(countLevel3(), 0);
    EXPECT_EQ(convertUtf8ToAnsi("a\xE4\xB8\xAD" "b"), "a_b");
    EXPECT_EQ(countLevel3(), 1);
    EXPECT_EQ(host::hostLogger().entries().back().text,
              "Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage: Mindestens ein Zeichen konnte "
              "nicht konvertiert werden und wurde durch einen Unterstrich ersetzt");
    // Unreadable input comes back byte for byte, with no underscore put in.
    EXPECT_EQ(convertUtf8ToAnsi("x\xFF"), "x\xFF");
    EXPECT_EQ(host::hostLogger().entries().back().text,
              "Konvertierung von UTF-8 in die aktuelle ANSI-Codepage fehlgeschlagen: Es wird der Originalstring "
              "beibehalten");
    // 0x7F is the last ASCII code and 0x80 the first value beyond it, so these two lines pin the
    // boundary.
    EXPECT_TRUE(isAsciiOnly("abc~\x7F"));
    EXPECT_FALSE(isAsciiOnly("\x80"));
}

} // namespace
} // namespace tovi::oxa2
