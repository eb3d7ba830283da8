/*
 * Writes placed items to a text record, reads them back and compares the fields, then feeds the
 * reader texts it must refuse and checks the path of the record. Writer and reader meet only
 * through a string stream, so a change of format has to reach both.
 */
#include "host/print/engine/LayoutRecord.h"

#include "host/print/engine/EngineError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tovi::print2::engine {
namespace {

TEST(LayoutRecord, ReadsBackWhatItWrote)
{
    PlacedItem item;
    item.page = 2;
    item.templateName = "t";
    item.className = "XMLHaruDruckText";
    // Comes back as 12.35: the round trip keeps two decimals of x.
    item.x = 12.345;
    item.y = 7;
    item.fontSize = 9;
    item.angle = 55.3;
    item.colour.name = "ROT";
    // The tab also separates the columns, so it must be escaped on writing. The two lines come
    // back as one text joined by a newline.
    item.lines = {{0, 0, "a\tb\\c"}, {0, 0, "Zeile 2"}};
    std::stringstream record;
    writeLayoutRecord(record, {item, PlacedItem()});
    const auto lines = readLayoutRecord(record);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].page, 2);
    EXPECT_EQ(lines[0].className, "XMLHaruDruckText");
    EXPECT_DOUBLE_EQ(lines[0].x, 12.35);
    EXPECT_DOUBLE_EQ(lines[0].angle, 55.3);
    EXPECT_EQ(lines[0].colour, "ROT");
    EXPECT_EQ(lines[0].text, "a\tb\\c\nZeile 2");
    EXPECT_EQ(lines[1].text, "");
}

TEST(LayoutRecord, RefusesOtherTexts)
{
    for (const char* text : {"", "page\n", "page\ttemplate\tclass\tx\ty\twidth\theight\tsize\tcolour\tangle\ttext\n1\tt\n",
                             "page\ttemplate\tclass\tx\ty\twidth\theight\tsize\tcolour\tangle\ttext\nx\tt\tc\t1\t1\t1\t1\t1\tR\t0\tz\n"}) {
        std::istringstream in(text);
        EXPECT_THROW(readLayoutRecord(in), EngineError) << text;
    }
}

TEST(LayoutRecord, PathBesideThePdf)
{
    EXPECT_EQ(layoutRecordPath("out/report.pdf"), "out/report.layout.txt");
    // The dot belongs to the directory, so nothing is cut off and the suffix is appended.
    EXPECT_EQ(layoutRecordPath("out.d/report"), "out.d/report.layout.txt");
}

} // namespace
} // namespace tovi::print2::engine
