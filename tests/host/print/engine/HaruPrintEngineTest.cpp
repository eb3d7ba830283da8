// The print engine end to end on a small template: fixation, global variables, conditions, layout
// record and the PDF's text.
#include "host/print/engine/HaruPrintEngine.h"

#include "host/print/FormatConditionalAssignmentPredicate.h"
#include "host/print/FormatFixationExternalClass.h"
#include "host/print/PrintContextKeys.h"
#include "host/print/PrintException.h"
#include "host/print/engine/LayoutRecord.h"
#include "tests/host/print/PdfText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace tovi::print2 {
namespace {

using Record = engine::LayoutRecordLine;

std::vector<Record> readRecord(const std::string& path)
{
    std::ifstream in(path);
    return engine::readLayoutRecord(in);
}

// Compares the whole text and returns the first match, or null. The pointer leads into the vector,
// so callers keep the records in a local variable while they use it.
const Record* findText(const std::vector<Record>& records, const std::string& text)
{
    for (const auto& record : records) {
        if (record.text == text) {
            return &record;
        }
    }
    return nullptr;
}

// Reads binary, so bytes arrive unchanged. A file that cannot be opened gives the empty text and
// no error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the test's fixation and condition do, set per test.
struct Behaviour {
    // Answer of the plugin condition; true selects the first alternative.
    bool watermark = false;
    // Exported as export.b, from which the template chooses its second alternative.
    std::string b;
    // Makes the fixation throw before it does anything else.
    bool raise = false;
    int evaluations = 0;
};

// Stands in for a plugin's fixation: it reads a variable the template supplies, exports three
// values for the template's texts and conditions, and leaves a trace in the global variables. The
// engine creates it through the factory, so the test steers it through the shared Behaviour.
class TestFixierung : public FormatFixationExternalClass {
public:
    explicit TestFixierung(Behaviour& behaviour) : behaviour(behaviour) {}
    void evaluate(FormatState& state, const std::vector<std::string>& exportNames, SimplyTypedMap& fixationVariables,
                  SimplyTypedMap& exportVariables) override
    {
        if (behaviour.raise) {
            throw PrintException("abgebrochen", __FILE__, __LINE__);
        }
        BaseIntrusivePtr<FormatStateVariables> globals;
        // A failed ASSERT only leaves evaluate(), not the test that called the engine; the failure
        // is still recorded.
        ASSERT_TRUE(getVariables(state, 1, globals));
        BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
        ASSERT_TRUE(getDataSetService(state, service));
        EXPECT_EQ(exportNames.size(), 2u);
        std::string prefix;
        fixationVariables.getStringVariable("prefix", prefix);
        // With the template's prefix this gives the "Präfix:A" that the box shows.
        exportVariables.setStringVariable("export.a", prefix + "A");
        exportVariables.setStringVariable("export.b", behaviour.b);
        exportVariables.setStringVariable("export.name", "Welt");
        std::string seen;
        // Starts as "1" and gains a "+" with each further evaluation, so two prints with one
        // engine leave "1+". A store emptied between the prints would show "1" again.
        globals->setStringVariable("blocks", globals->getStringVariable("blocks", seen) ? seen + "+" : "1");
        ++behaviour.evaluations;
    }

private:
    Behaviour& behaviour;
};

// The condition's answer comes from the test alone, whatever state the engine passes in.
class PluginBedingung : public FormatConditionalAssignmentPredicate {
public:
    explicit PluginBedingung(Behaviour& behaviour) : behaviour(behaviour) {}
    bool evaluate(FormatState&, const std::string& argument) override
    {
        EXPECT_EQ(argument, "PluginBedingung");
        return behaviour.watermark;
    }

private:
    Behaviour& behaviour;
};

// Creates any class that can be built from a Behaviour reference, so one template serves the
// fixation and the condition. The new object is returned bare, and the factory's pointer takes it
// over.
template <class T>
class Allocator : public ObjectAllocatorBase {
public:
    explicit Allocator(Behaviour& behaviour) : behaviour(behaviour) {}
    BaseObject* create() override { return new T(behaviour); }

private:
    Behaviour& behaviour;
};

class HaruPrintEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests of this suite do not write into each
        // other's directory.
        directory = std::filesystem::temp_directory_path() /
                    ("tovi-engine-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an aborted run may have left. The directory is not created again here, so
        // the engine has to create it when it writes.
        std::filesystem::remove_all(directory);
        settings.outputDirectory = directory.string();
        // The names are those the template uses; without the entry a print fails, as the test with
        // the empty factory shows.
        factory.registerAllocator("TestFixierung", std::make_unique<Allocator<TestFixierung>>(behaviour));
        factory.registerAllocator("PluginBedingung", std::make_unique<Allocator<PluginBedingung>>(behaviour));
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    int render(HaruPrintEngine& engine, const std::string& name, const std::string& xml = smallTemplate())
    {
        // Each print gets a data set service of its own without data, since the template's values
        // come from TestFixierung.
        return engine.renderBlock(xml, factory, BaseIntrusivePtr<DataSetServiceToViDataImpl>(new DataSetServiceToViDataImpl(nullptr)), name);
    }

    static std::string smallTemplate() { return readFile(TOVI_TEST_DATA_DIR "/small-template.xml"); }

    std::filesystem::path directory;
    PrintEngineSettings settings;
    // Declared before the factory, so it is destroyed after the allocators that refer to it.
    Behaviour behaviour;
    ObjectFactory factory;
};

TEST_F(HaruPrintEngineTest, WritesPdfAndLayoutRecord)
{
    behaviour.watermark = true;
    HaruPrintEngine engine(settings);
    // The backslash separates directories here: the engine creates "sub" and appends ".pdf" and
    // ".layout.txt" to the name.
    ASSERT_EQ(render(engine, "sub\\bericht"), 0) << engine.lastError();
    const std::string pdf = (directory / "sub/bericht.pdf").string();
    ASSERT_EQ(engine.getWrittenFiles(), std::vector<std::string>{pdf});

    const auto records = readRecord((directory / "sub/bericht.layout.txt").string());
    const Record* title = findText(records, "Übertragungsprotokoll");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->templateName, "kopf");
    EXPECT_EQ(title->className, "XMLHaruDruckText");
    // Both the page and the total are filled in.
    EXPECT_NE(findText(records, "Seite 1 von 1"), nullptr);
    // "Welt" is the value exported as export.name.
    EXPECT_NE(findText(records, "Hallo Welt"), nullptr);
    const Record* box = findText(records, "Präfix:A");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->className, "XMLHaruDruckRechteck");
    EXPECT_EQ(box->colour, "ROT");
    const Record* mark = findText(records, "Wasserzeichen");
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(mark->angle, 55.3);
    EXPECT_DOUBLE_EQ(mark->x, 30);
    // The text of the last alternative must be absent, as an earlier one was chosen.
    EXPECT_EQ(findText(records, "sonst"), nullptr);
    for (const auto& record : records) {
        EXPECT_NE(record.className, "") << record.text;
    }
    // One item each: area, four texts with one omitted, frame, line, watermark.
    EXPECT_EQ(records.size(), 7u);

    // The record tells what the engine meant to draw; the extracted text shows that the PDF really
    // contains it.
    const std::string text = tovi::testing::pdfText(pdf);
    EXPECT_NE(text.find("Übertragungsprotokoll"), std::string::npos) << text;
    EXPECT_NE(text.find("Seite 1 von 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Hallo Welt"), std::string::npos) << text;
    EXPECT_NE(text.find("Präfix:A"), std::string::npos) << text;
}

TEST_F(HaruPrintEngineTest, FirstAlternativeWhoseConditionHoldsWins)
{
    // In the first row the conditions for both the watermark and "zwei" hold, and the earlier one
    // wins. In the second only "zwei" holds, and in the third neither, which leaves "sonst".
    const struct {
        bool watermark;
        std::string b;
        std::string shown;
    } cases[] = {{true, "zwei", "Wasserzeichen"}, {false, "zwei", "zweite Wahl"}, {false, "drei", "sonst"}};
    for (const auto& c : cases) {
        behaviour.watermark = c.watermark;
        behaviour.b = c.b;
        HaruPrintEngine engine(settings);
        // All three rounds write to the same name. The count of one below also shows that the
        // record is replaced and not appended to.
        ASSERT_EQ(render(engine, "wahl"), 0) << engine.lastError();
        const auto records = readRecord((directory / "wahl.layout.txt").string());
        int chosen = 0;
        for (const auto& record : records) {
            // All alternatives share the template name "marke", so adding up the matches counts
            // how many were printed.
            chosen += record.templateName == "marke";
        }
        EXPECT_EQ(chosen, 1) << c.shown;
        EXPECT_NE(findText(records, c.shown), nullptr) << c.shown;
    }
}

TEST_F(HaruPrintEngineTest, KeepsGlobalVariablesForTheWholePrint)
{
    // Set before the engine is built; both values must then turn up among its global variables,
    // the mode as an integer and the operating mode as text.
    settings.printMode = 1;
    settings.operatingMode = "2";
    HaruPrintEngine engine(settings);
    ASSERT_EQ(render(engine, "a"), 0) << engine.lastError();
    // The name already ends in .PDF, so it is kept as it is and gets no second extension.
    ASSERT_EQ(render(engine, "b.PDF"), 0) << engine.lastError();
    std::string value;
    int mode = -1;
    EXPECT_TRUE(engine.getGlobalVariables()->getStringVariable("blocks", value));
    EXPECT_EQ(value, "1+");
    EXPECT_TRUE(engine.getGlobalVariables()->getIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), mode));
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(engine.getGlobalVariables()->getStringVariable("tovi.betriebsmodus", value));
    EXPECT_EQ(value, "2");
    // Only the presence of this variable is checked, not its value.
    EXPECT_TRUE(engine.getGlobalVariables()->getStringVariable("k_titel", value));
    EXPECT_EQ(engine.getWrittenFiles().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(directory / "b.PDF"));
}

TEST_F(HaruPrintEngineTest, FailsWithTheHostNumberOnEngineFaults)
{
    HaruPrintEngine engine(settings);
    // The tag is never closed, so parsing fails. The fault comes back as a return value with a
    // message in lastError(), not as an exception.
    EXPECT_EQ(render(engine, "x", "<toviprint"), HaruPrintEngine::kPrintFailed);
    EXPECT_NE(engine.lastError().find("kein gueltiges XML"), std::string::npos) << engine.lastError();

    // The template is sound, but its fixation class is not registered, and the message names that
    // class.
    ObjectFactory empty;
    EXPECT_EQ(engine.renderBlock(smallTemplate(), empty,
                                 BaseIntrusivePtr<DataSetServiceToViDataImpl>(new DataSetServiceToViDataImpl(nullptr)), "x"),
              HaruPrintEngine::kPrintFailed);
    EXPECT_EQ(engine.lastError(), "Fixierungsklasse \"TestFixierung\" ist nicht registriert");

    std::filesystem::create_directories(directory);
    // A regular file now stands where the name "datei/unter" needs a directory, so the output
    // cannot be created.
    std::ofstream(directory / "datei") << "x";
    EXPECT_EQ(render(engine, "datei/unter"), HaruPrintEngine::kPrintFailed);
    // None of the three failed prints is listed as written.
    EXPECT_TRUE(engine.getWrittenFiles().empty());
}

// Unlike the engine's own faults, an exception thrown in a fixation is not turned into
// kPrintFailed but reaches the caller of renderBlock, and no file is listed.
TEST_F(HaruPrintEngineTest, PassesExceptionsOfFixationsOn)
{
    behaviour.raise = true;
    HaruPrintEngine engine(settings);
    EXPECT_THROW(render(engine, "x"), PrintException);
    EXPECT_TRUE(engine.getWrittenFiles().empty());
}

} // namespace
} // namespace tovi::print2
