// Reading templates: the XML safety limits and the checks of the template grammar.
#include "host/print/engine/PrintTemplate.h"

#include "host/print/engine/EngineError.h"
#include "host/print/engine/TemplateParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tovi::print2::engine {
namespace {

// Binary mode keeps the line ends as stored. A file that cannot be opened gives an empty text,
// which the parser then refuses with a TemplateError.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs both stages, so a TemplateError from here may come from reading the XML or from checking
// the grammar.
PrintTemplate build(const std::string& xml)
{
    return buildPrintTemplate(parseTemplateXml(xml));
}

// A minimal template around the given page-template body.
std::string withPage(const std::string& body)
{
    return "<toviprint><registrierklasse element='Text' klassenname='XMLHaruDruckText'/>"
           "<fixierungen><ausgabe vorlage='p'/></fixierungen>"
           "<formatvorlagen><formatvorlage name='p'>" +
           body + "</formatvorlage></formatvorlagen></toviprint>";
}

TEST(PrintTemplate, ReadsTheGrammar)
{
    // The directory macro must expand to a string literal, because the compiler joins it to the
    // file name.
    const PrintTemplate parsed = build(readFile(TOVI_TEST_DATA_DIR "/small-template.xml"));
    EXPECT_EQ(parsed.templateName, "Test");
    // The size is asserted before an element is read, so a wrong count ends the test instead of
    // indexing past the end.
    ASSERT_EQ(parsed.fixations.size(), 1u);
    EXPECT_EQ(parsed.fixations[0].className, "TestFixierung");
    EXPECT_EQ(parsed.fixations[0].exportNames, (std::vector<std::string>{"export.a", "export.b"}));
    ASSERT_EQ(parsed.fixations[0].variables.size(), 1u);
    EXPECT_EQ(parsed.fixations[0].variables[0].value, "Präfix:");
    ASSERT_EQ(parsed.globalVariables.size(), 3u);
    // Building the template leaves the escaped placeholders as they are; page numbers are only
    // known when pages are composed.
    EXPECT_EQ(parsed.globalVariables[1].value, "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}");
    ASSERT_EQ(parsed.outputs.size(), 2u);
    EXPECT_EQ(parsed.outputs[1].pageRange, "1");
    const auto& marke = parsed.pageTemplates.at("marke");
    ASSERT_EQ(marke.entries.size(), 1u);
    ASSERT_TRUE(marke.entries[0].isChoice);
    ASSERT_EQ(marke.entries[0].alternatives.size(), 3u);
    EXPECT_EQ(marke.entries[0].alternatives[1].parameters.at("wert"), "zwei");
    // The index depends on the order of entries in small-template.xml, so an entry inserted before
    // this one there shifts it.
    const auto& kasten = parsed.pageTemplates.at("kopf").entries[5].item;
    EXPECT_EQ(kasten.layoutClass, LayoutClass::Rectangle);
    EXPECT_EQ(kasten.colour.name, "ROT");
    EXPECT_DOUBLE_EQ(kasten.height, 8);
}

TEST(PrintTemplate, RefusesFaults)
{
    // The cases with withPage put a fault into a frame that is otherwise valid; the last ones have
    // it in the frame itself. Some values look harmless but are refused: 1e3 is a number to C++
    // yet not to the template, and hoehe is not accepted on a text although a rectangle has a
    // height.
    const std::string cases[] = {
        withPage("<Unbekannt/>"),
        withPage("<Text x='abc'/>"),
        withPage("<Text x='-1'/>"),
        withPage("<Text x='1e3'/>"),
        withPage("<Text groesse='0.5'/>"),
        withPage("<Text groesse='501'/>"),
        withPage("<Text fett='yes'/>"),
        withPage("<Text farbe='LILA'/>"),
        withPage("<Text ausrichtung='mitte'/>"),
        withPage("<Text druckbereich='0'/>"),
        withPage("<Text hoehe='3'/>"),
        withPage("<Text text='a' variable='b'/>"),
        withPage("<Text><Text/></Text>"),
        withPage("<auswahl><alternative/></auswahl>"),
        withPage("<auswahl><fall/></auswahl>"),
        "<andere/>",
        "<toviprint><registrierklasse element='X' klassenname='XMLHaruGibtEsNicht'/></toviprint>",
        "<toviprint><fixierungen><ausgabe vorlage='fehlt'/></fixierungen></toviprint>",
        "<toviprint><fixierungen><fixierungsklasse/></fixierungen></toviprint>",
        "<toviprint><unbekannt/></toviprint>",
    };
    for (const auto& xml : cases) {
        EXPECT_THROW(build(xml), TemplateError) << xml;
    }
}

// The ASCII text as UTF-16LE with a byte-order mark.
std::string utf16(const std::string& ascii)
{
    // Low byte first: after the mark, '<' becomes 3C 00. The string counts its length, so the zero
    // bytes do not end it.
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST(TemplateParser, RefusesMalformedAndDangerousXml)
{
    // The expansion has only 10 * 10 = 100 characters, so refusing it cannot wait for a large
    // result.
    const std::string laughs =
        "<!DOCTYPE toviprint [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>]><toviprint a='&b;'/>";
    // In the UTF-16 cases a zero byte follows each character, so a plain byte search for the
    // DOCTYPE would miss it. The case with a lone '<' after the mark ends in the middle of a
    // two-byte unit.
    const std::string cases[] = {
        utf16("<?xml version='1.0' encoding='UTF-16'?>" + laughs),
        utf16("<?xml version='1.0' encoding='UTF-16'?><!DOCTYPE toviprint [<!ENTITY x 'x'>]><toviprint a='&x;'/>"),
        "",
        "<toviprint>",
        "<toviprint></andere>",
        "\xFF\xFE<",
        "<?xml version='1.0'?><!DOCTYPE toviprint [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><toviprint a='&x;'/>",
        "<!DOCTYPE toviprint [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>]><toviprint a='&b;'/>",
        "<toviprint a='&undefined;'/>",
    };
    for (const auto& xml : cases) {
        EXPECT_THROW(parseTemplateXml(xml), TemplateError) << xml;
    }
}

TEST(TemplateParser, RefusesDeepNestingAndHugeTexts)
{
    std::string deep;
    // One level more than the limit. The tags are balanced, so the nesting alone is at fault.
    for (int i = 0; i < kMaxTemplateDepth + 1; ++i) {
        deep += "<a>";
    }
    for (int i = 0; i < kMaxTemplateDepth + 1; ++i) {
        deep += "</a>";
    }
    EXPECT_THROW(parseTemplateXml(deep), TemplateError);
    // The blanks alone reach the limit and the tags add 7 bytes, which puts the text over it.
    EXPECT_THROW(parseTemplateXml("<a>" + std::string(kMaxTemplateBytes, ' ') + "</a>"), TemplateError);
}

TEST(TemplateParser, KeepsAttributeBlanksAndUmlauts)
{
    // The declaration says UTF-8, so the umlaut in this literal must be stored as UTF-8 too.
    const TemplateNode root = parseTemplateXml("<?xml version='1.0' encoding='UTF-8'?>\r\n<r a='  x  ' b='Für'/>\r\n");
    EXPECT_EQ(*root.attribute("a"), "  x  ");
    EXPECT_EQ(*root.attribute("b"), "Für");
    // A missing attribute gives a null pointer, so callers must check before they dereference.
    EXPECT_EQ(root.attribute("c"), nullptr);
}

} // namespace
} // namespace tovi::print2::engine
