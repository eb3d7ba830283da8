// Layout with a measure of fixed character width: wrapping, alignment, page ranges and limits.
#include "host/print/engine/PageComposer.h"

#include "host/print/engine/EngineError.h"
#include "host/print/engine/TemplateParser.h"

#include <gtest/gtest.h>

#include <map>

namespace tovi::print2::engine {
namespace {

// Every character is one millimetre wide at 10 points.
class FixedWidthMeasure : public TextMeasure {
public:
    // The size is counted in bytes, which equals characters for the ASCII texts used here. The
    // bold flag does not change the width.
    double width(const std::string& text, double fontSize, bool) const override
    {
        return static_cast<double>(text.size()) * fontSize / 10;
    }
};

// Puts the body into a template with one element T and one output of page template p, then parses
// and composes it. The condition callback accepts every alternative.
std::vector<PlacedItem> compose(const std::string& body, int pages, const std::map<std::string, std::string>& variables)
{
    const std::string xml = "<toviprint><registrierklasse element='T' klassenname='XMLHaruDruckText'/>"
                            "<fixierungen><ausgabe vorlage='p'/></fixierungen>"
                            "<formatvorlagen><formatvorlage name='p'>" +
                            body + "</formatvorlage></formatvorlagen></toviprint>";
    const PrintTemplate parsed = buildPrintTemplate(parseTemplateXml(xml));
    // The result tells an unknown variable (false) from a known one with an empty value. The map
    // is held by reference, which suffices because the lookup is used only during this call.
    const VariableLookup lookup = [&variables](const std::string& name, std::string& value) {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return false;
        }
        value = found->second;
        return true;
    };
    return composePages(parsed, pages, lookup, [](const Alternative&) { return true; }, FixedWidthMeasure());
}

TEST(PageComposer, WrapsAtTheWidthAndAligns)
{
    const auto placed = compose("<T x='10' breite='10' umbruch='ja' ausrichtung='rechts' text='aaa bbb cccccccccccc dd'/>"
                                "<T x='100' breite='20' ausrichtung='zentriert' text='abcd'/>"
                                "<T x='50' ausrichtung='rechts' text='abcd'/>",
                                1, {});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].text(), "aaa bbb\ncccccccccccc\ndd");
    // The first line has 7 characters, so right alignment starts it at 10 + 10 - 7 = 13.
    EXPECT_DOUBLE_EQ(placed[0].lines[0].x, 13);
    // A word wider than the box is not broken. Its 12 characters still end at the right edge, so
    // it starts left of the box: 10 + 10 - 12 = 8.
    EXPECT_DOUBLE_EQ(placed[0].lines[1].x, 8);
    EXPECT_GT(placed[0].lines[1].baseline, placed[0].lines[0].baseline);
    // Centred in the box: 100 + (20 - 4) / 2 = 108.
    EXPECT_DOUBLE_EQ(placed[1].lines[0].x, 108);
    // Without a width x itself is the right edge: 50 - 4 = 46.
    EXPECT_DOUBLE_EQ(placed[2].lines[0].x, 46);
}

TEST(PageComposer, PageRangesNumbersAndOmittedTexts)
{
    const auto placed = compose("<T druckbereich='1' text='erste'/><T druckbereich='2-' text='weitere'/>"
                                "<T druckbereich='L' seitenzahlen='ja' variable='seite'/>"
                                "<T leerAuslassen='ja' variable='leer'/><T variable='fehlt'/>",
                                3, {{"seite", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"}, {"leer", ""}});
    std::vector<std::string> texts;
    for (const auto& item : placed) {
        texts.push_back(std::to_string(item.page) + ":" + item.text());
    }
    // Items come page by page, in template order within a page. The unknown variable still places
    // an empty item on each page, while leerAuslassen drops the empty one.
    EXPECT_EQ(texts, (std::vector<std::string>{"1:erste", "1:", "2:weitere", "2:", "3:weitere", "3:Seite 3 von 3", "3:"}));
}

TEST(PageComposer, RefusesPrintsBeyondTheTextLimit)
{
    // The template stays small because each item only names the variable; the 20 MiB of text arise
    // while composing.
    std::string items;
    for (int i = 0; i < 20; ++i) {
        items += "<T variable='gross'/>";
    }
    EXPECT_THROW(compose(items, 1, {{"gross", std::string(1024 * 1024, 'x')}}), TemplateError);
}

} // namespace
} // namespace tovi::print2::engine
