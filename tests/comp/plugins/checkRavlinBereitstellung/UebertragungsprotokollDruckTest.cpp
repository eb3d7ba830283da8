// Printing the transmission report with the built-in template through the stand-in print engine,
// checked in the layout record and in the PDF's text.
#include "comp/plugins/checkRavlinBereitstellung/UebertragungsprotokollDruck.h"

#include "comp/plugins/checkRavlinBereitstellung/BuiltInPrintTemplate.h"
#include "comp/tovioxa2/OXANutzdatenListe.h"
#include "comp/tovioxa2/print/PrintUtils.h"
#include "host/lib/Datensatz.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/FactoryTable.h"
#include "host/print/engine/HaruPrintEngine.h"
#include "host/print/engine/LayoutRecord.h"
#include "host/print/engine/PrintTemplate.h"
#include "host/print/engine/TemplateParser.h"
#include "tests/host/print/PdfText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tovi::ravlinbereitstellung {
namespace {

namespace fs = std::filesystem;
using tovi::print2::engine::LayoutRecordLine;

// Prints a small data set into a folder of its own and reads the result back in two ways: the
// layout record gives exact texts, positions, angles and colours, and the PDF shows that the texts
// really arrived on the page. Tests change the print head after SetUp and before calling print,
// since the report is built from it at that moment.
class UebertragungsprotokollDruck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Factories, settings and log are shared by the whole process, so they are reset before
        // each test to keep an earlier one from influencing the result.
        host::restoreDefaultFactories();
        host::hostEinstellungen().clear();
        host::hostLogger().clear();
        // The test's name is part of the folder name, so the tests of this fixture do not
        // overwrite each other's report. Removing the folder first clears what an aborted run left
        // behind.
        directory = fs::temp_directory_path() /
                    ("tovi-report-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(directory);
        auto& info = datensatz.getInfo();
        info.ausgabepfad = (directory / "bericht.pdf").string();
        info.druckKopf.datenart = "UZBescheid";
        info.druckKopf.uebermittlungszeitpunkt = "20240131235959";
        info.druckKopf.testmerker = "000000001";
        info.druckKopf.hashcode = "3f2a9c";
        info.druckKopf.signiert = true;
    }
    void TearDown() override { fs::remove_all(directory); }

    // Takes any engine, so the same call with the intact built-in template serves both the real
    // PDF engine and the counting one.
    int print(tovi::print2::IPrintEngine& engine)
    {
        return printUebertragungsprotokoll(nullptr, {{"isBetaVersion", "false"}}, printtemplate::uebertragungsprotokoll,
                                           printtemplate::uebertragungsprotokollCompressedSize,
                                           printtemplate::uebertragungsprotokollInflatedSize, datensatz, nullptr,
                                           &engine);
    }
    // Prints with a fresh PDF engine. In these tests mode 2 gives the live report and mode 1 the
    // preview. The engine's error text is checked here because the engine is gone once this
    // returns.
    int print(int mode)
    {
        tovi::print2::PrintEngineSettings settings;
        settings.printMode = mode;
        settings.operatingMode = "2";
        tovi::print2::HaruPrintEngine engine(settings);
        const int result = print(engine);
        EXPECT_EQ(engine.lastError(), "");
        return result;
    }
    std::vector<LayoutRecordLine> record() const
    {
        std::ifstream in(directory / "bericht.layout.txt");
        return tovi::print2::engine::readLayoutRecord(in);
    }
    // Matches the whole text of a line, not a part of it. The result points into `lines`, so that
    // vector has to outlive it; null means that no line has this text.
    static const LayoutRecordLine* find(const std::vector<LayoutRecordLine>& lines, const std::string& text)
    {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
        return found == lines.end() ? nullptr : &*found;
    }
    // The PDF's text without blanks and line breaks, so that turned texts read as one word.
    std::string squeezedPdfText() const
    {
        std::string text = tovi::testing::pdfText((directory / "bericht.pdf").string(), "-raw");
        text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
        return text;
    }

    // The XML is a bare root element; the values that the tests look for in the report come from
    // the print head filled in SetUp.
    host::Datensatz datensatz{"<Ravlin/>", "UZBescheid"};
    fs::path directory;
};

// Ties the compressed array to the template's source file: after a change to the XML the array has
// to be regenerated, or the byte comparison fails. The counts further down pin the parsed
// structure and need adjusting when outputs, variables or fixations are added or removed.
TEST_F(UebertragungsprotokollDruck, BuiltInTemplateIsTheEmbeddedFile)
{
    std::string description;
    ASSERT_TRUE(oxa2::PrintUtils::getPageDescription(nullptr, printtemplate::uebertragungsprotokoll,
                                                     printtemplate::uebertragungsprotokollCompressedSize,
                                                     printtemplate::uebertragungsprotokollInflatedSize, description));
    EXPECT_EQ(description.size(), printtemplate::uebertragungsprotokollInflatedSize);
    const fs::path source = fs::path(TOVI_TEST_DATA_DIR "/../../../comp/plugins/checkRavlinBereitstellung/print/"
                                             "Uebertragungsprotokoll.xml").lexically_normal();
    // Binary mode matters because the template has CRLF line ends, which a text-mode read could
    // convert on some platforms.
    std::ifstream file(source, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not both
    // complete templates.
    EXPECT_TRUE(description == text) << "embedded template differs from the source file";
    // The XML declaration is 38 characters long, so this also proves that nothing, such as a byte
    // order mark, stands before it.
    EXPECT_EQ(description.compare(0, 38, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), 0);
    EXPECT_NE(description.find("\r\n"), std::string::npos);

    const auto parsed = tovi::print2::engine::buildPrintTemplate(tovi::print2::engine::parseTemplateXml(description));
    EXPECT_EQ(parsed.templateName, "RavlinBereitstellung");
    EXPECT_EQ(parsed.globalVariables.size(), 21u);
    // An assertion, because the lines below index into the outputs and would read past the end of
    // a shorter list.
    ASSERT_EQ(parsed.outputs.size(), 17u);
    EXPECT_EQ(parsed.outputs.front().templateName, "vorlage_nichtFA_hinweis");
    EXPECT_EQ(parsed.outputs.back().templateName, "vorlage_hashcode");
    EXPECT_EQ(parsed.outputs[15].pageRange, "1-");
    ASSERT_EQ(parsed.fixations.size(), 1u);
    EXPECT_EQ(parsed.fixations[0].exportNames.size(), 7u);
    EXPECT_EQ(parsed.configurations.size(), 2u);
    const auto ende = std::find_if(parsed.globalVariables.begin(), parsed.globalVariables.end(),
                                   [](const auto& v) { return v.name == "k_endeAusdruck"; });
    ASSERT_NE(ende, parsed.globalVariables.end());
    // 59 dashes, 22 characters of text with its blanks, and 59 dashes again: 140 characters in
    // all.
    EXPECT_EQ(ende->value, std::string(59, '-') + "  Ende des Ausdrucks  " + std::string(59, '-'));
}

// Follows the values from SetUp into the report: "20240131235959" is split into 31.01.2024 and
// 23:59:59, and the test marker "000000001" brings the red test-case line. Live mode shows the
// watermark and must not show any preview text.
TEST_F(UebertragungsprotokollDruck, LivePrintOfASignedClientCase)
{
    ASSERT_EQ(print(2), 0);
    const auto lines = record();
    const LayoutRecordLine* watermark = find(lines, "Für Ihre Unterlagen");
    ASSERT_NE(watermark, nullptr);
    EXPECT_EQ(watermark->templateName, "vorlage_nichtFA_hinweis");
    EXPECT_EQ(watermark->colour, "GRAU90");
    EXPECT_DOUBLE_EQ(watermark->angle, 55.3);
    EXPECT_DOUBLE_EQ(watermark->fontSize, 80);
    EXPECT_EQ(find(lines, "-- Vorschau - Vorschau - Vorschau --"), nullptr);
    const LayoutRecordLine* datenart = find(lines, "UZBescheid");
    ASSERT_NE(datenart, nullptr);
    EXPECT_EQ(datenart->className, "XMLHaruDruckRechteck");
    EXPECT_DOUBLE_EQ(datenart->x, 120);
    EXPECT_NE(find(lines, "Sendedatum: 31.01.2024 / 23:59:59 Uhr"), nullptr);
    const LayoutRecordLine* testfall = find(lines, "*** Testfall ***");
    ASSERT_NE(testfall, nullptr);
    EXPECT_EQ(testfall->colour, "ROT");
    EXPECT_NE(find(lines, "Seite 1 von 1"), nullptr);
    EXPECT_NE(find(lines, "gedruckt mit ToVi-Print 2025.42.1/RavlinBereitstellung 42.1.4"), nullptr);
    const LayoutRecordLine* hash = find(lines, "3f2a9c");
    ASSERT_NE(hash, nullptr);
    EXPECT_DOUBLE_EQ(hash->angle, 90);

    // The layout record only says what was meant to be drawn; these checks look at the text
    // extracted from the PDF itself.
    const std::string text = tovi::testing::pdfText((directory / "bericht.pdf").string());
    for (const char* shown : {"Übertragungsprotokoll", "UZBescheid", "Sendedatum: 31.01.2024 / 23:59:59 Uhr",
                              "*** Testfall ***", "Seite 1 von 1"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
    // The watermark is turned by 55.3 degrees, so its words may be extracted in pieces and are
    // compared without blanks.
    EXPECT_NE(squeezedPdfText().find("FürIhreUnterlagen"), std::string::npos);
    EXPECT_EQ(text.find("Vorschau"), std::string::npos);
}

TEST_F(UebertragungsprotokollDruck, PreviewWithoutTransferAndTestMarker)
{
    auto& kopf = datensatz.getInfo().druckKopf;
    // A time of nothing but blanks counts as no transfer, and a marker of "0" as no test case, so
    // both fields are filled and still must not produce a date or a test-case line.
    kopf.uebermittlungszeitpunkt = "  ";
    kopf.testmerker = "0";
    ASSERT_EQ(print(1), 0);
    const auto lines = record();
    EXPECT_NE(find(lines, "-- Vorschau - Vorschau - Vorschau --"), nullptr);
    EXPECT_EQ(find(lines, "Für Ihre Unterlagen"), nullptr);
    // The record keeps both blanks after the colon, while the text extracted from the PDF is
    // expected with one.
    EXPECT_NE(find(lines, "Sendedatum:  keine Datenübermittlung"), nullptr);
    EXPECT_EQ(find(lines, "*** Testfall ***"), nullptr);
    // Counts whole lines only, so the banner with the dashes is not among the five.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "*** Vorschau ***"; }), 5);
    EXPECT_NE(squeezedPdfText().find("--Vorschau-Vorschau-Vorschau--"), std::string::npos);
    EXPECT_NE(tovi::testing::pdfText((directory / "bericht.pdf").string()).find("Sendedatum: keine Datenübermittlung"),
              std::string::npos);
}

TEST_F(UebertragungsprotokollDruck, PrintingReplacesThePayloadList)
{
    // Starts with an empty list, so the single block found afterwards can only have come from the
    // print.
    datensatz.setNutzdaten(new oxa2::OXANutzdatenListe);
    ASSERT_EQ(print(2), 0);
    const auto* liste = dynamic_cast<const oxa2::OXANutzdatenListe*>(datensatz.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 1u);
    EXPECT_EQ(liste->at(0).getName(), kDefaultBlockName);
}

// Writes no PDF. It counts its calls and checks that the fixation and both conditions the template
// needs are already registered when the engine is called.
class CountingEngine : public tovi::print2::IPrintEngine {
public:
    int createPdf(plugin2::iface::IDatensatz&, plugin2::iface::IPrintDaten&, const tovi::print2::ObjectFactory& factory,
                  const ConfigurationList&, const std::string&, bool, int, int) override
    {
        ++calls;
        for (const char* name : {"RavlinBereitstellungVorbereitung", "Bedingung_nichtFuerFABestimmt", "Bedingung_istVorschau"}) {
            EXPECT_TRUE(factory.isRegistered(name)) << name;
        }
        return 0;
    }
    int calls = 0;
};

TEST_F(UebertragungsprotokollDruck, BrokenBuiltInTemplateNeverReachesTheEngine)
{
    CountingEngine engine;
    // Works on a copy because the same built-in template is printed again below. XOR with a
    // non-zero value is certain to change the byte, and both sizes stay correct, so only the
    // damaged content can cause the failure.
    std::vector<unsigned char> broken(printtemplate::uebertragungsprotokoll,
                                      printtemplate::uebertragungsprotokoll + printtemplate::uebertragungsprotokollCompressedSize);
    broken[broken.size() / 2] ^= 0x5A;
    EXPECT_EQ(printUebertragungsprotokoll(nullptr, {}, broken.data(), broken.size(),
                                          printtemplate::uebertragungsprotokollInflatedSize, datensatz, nullptr, &engine),
              610001001);
    // Unpacking comes before everything else: when it fails, the engine is not called and the data
    // set gets no payload list.
    EXPECT_EQ(engine.calls, 0);
    EXPECT_EQ(datensatz.getNutzdaten(), nullptr);
    // The same engine and data set print normally with the intact template, which shows that the
    // failed attempt left nothing behind that blocks a later one.
    EXPECT_EQ(print(engine), 0);
    EXPECT_EQ(engine.calls, 1);
}

} // namespace
} // namespace tovi::ravlinbereitstellung
