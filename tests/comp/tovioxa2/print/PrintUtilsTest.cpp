// Loading the print template: from the setting's XML text, from the file it names, or built in.
#include "comp/tovioxa2/print/PrintUtils.h"

#include "host/lib/DefaultFactories.h"
#include "host/lib/FactoryTable.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tovi::oxa2 {
namespace {

// Gives each test a small built-in template in compressed form and a host with default factories,
// empty settings and an empty log. Tests then change only the part they are about.
class PrintUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::restoreDefaultFactories();
        host::hostEinstellungen().clear();
        host::hostLogger().clear();
        // compressBound gives an upper limit for the buffer. compress then writes the real length
        // into size, and the second resize cuts the buffer to it, because load() passes
        // compressed.size() as the input length.
        uLongf size = compressBound(builtIn.size());
        compressed.resize(size);
        ASSERT_EQ(compress(compressed.data(), &size, reinterpret_cast<const Bytef*>(builtIn.data()), builtIn.size()), Z_OK);
        compressed.resize(size);
    }
    // Factories and settings outlive the test object, so a factory that a test removed or set to
    // null would otherwise still be missing after it.
    void TearDown() override
    {
        host::restoreDefaultFactories();
        host::hostEinstellungen().clear();
    }

    // Passes both lengths: that of the compressed bytes and that of the text they unpack to.
    bool load(std::string& description) const
    {
        return PrintUtils::getPageDescription(nullptr, compressed.data(), compressed.size(), builtIn.size(), description);
    }
    // Needs level and full text to match in the same entry; part of a message is not enough.
    static bool logged(int level, const std::string& text)
    {
        for (const auto& entry : host::hostLogger().entries()) {
            if (entry.level == level && entry.text == text) {
                return true;
            }
        }
        return false;
    }

    const std::string builtIn = "<?xml version=\"1.0\"?><toviprint/>";
    std::vector<Bytef> compressed;
};

TEST_F(PrintUtilsTest, BuiltInWithoutSetting)
{
    // The old content shows that the result replaces what the string held and is not appended to
    // it.
    std::string description = "stale";
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, builtIn);
    // Falling back to the built-in template counts as success, yet still leaves a level 4 entry.
    EXPECT_TRUE(logged(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden"));
}

TEST_F(PrintUtilsTest, XmlTextFromTheSettingWithoutTouchingTheFileSystem)
{
    // With this factory set to null, a file step would leave the "Interner Fehler" entry. Its
    // absence below shows that the step was not reached.
    host::setNullFactory(plugin2::iface::kFactoryFileSystemObject);
    // The preamble stands after <a/>, so it is enough that the text contains it somewhere; it need
    // not come first.
    host::hostEinstellungen().set(PrintUtils::kDruckvorlageSetting, "<a/><?xml?>");
    std::string description;
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, "<a/><?xml?>");
    EXPECT_FALSE(logged(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"));
    EXPECT_TRUE(logged(2, "tovi::oxa2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"));
}

TEST_F(PrintUtilsTest, FileNamedByTheSetting)
{
    const auto path = std::filesystem::temp_directory_path() / "tovi-print-template.xml";
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before load() reads it. Its content has no preamble either, so that test applies to the
    // setting and not to the file.
    std::ofstream(path) << "<toviprint datei='ja'/>";
    host::hostEinstellungen().set(PrintUtils::kDruckvorlageSetting, path.string());
    std::string description;
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, "<toviprint datei='ja'/>");
    EXPECT_TRUE(logged(2, "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
                          "Interpretiere sie als Dateipfad."));
    std::filesystem::remove(path);
}

// When the text has no preamble and names no existing file, the setting itself becomes the
// description. The built-in template is not used, and the call still succeeds.
TEST_F(PrintUtilsTest, SettingThatIsNeitherXmlNorAFileIsUsedAsItIs)
{
    host::hostEinstellungen().set(PrintUtils::kDruckvorlageSetting, "/nicht/vorhanden.xml");
    std::string description;
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, "/nicht/vorhanden.xml");
}

// A status query that fails (a name too long for the file system) counts as "no file".
TEST_F(PrintUtilsTest, FailingStatusQueryDoesNotEscape)
{
    const std::string setting(5000, 'x');
    host::hostEinstellungen().set(PrintUtils::kDruckvorlageSetting, setting);
    std::string description;
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, setting);
    const auto entries = host::hostLogger().entries();
    // rfind with position 0 can only match at the start, so this tests a prefix. The rest of the
    // message, after the colon, is left open.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const host::LogEntry& entry) {
        return entry.level == 4 && entry.text.rfind("Status der Druckvorlage kann nicht ermittelt werden: ", 0) == 0;
    }));
}

TEST_F(PrintUtilsTest, MissingHostObjectsFallBackToTheBuiltInTemplate)
{
    // Without settings the file step is skipped: the missing file-system object goes unnoticed.
    host::setNullFactory(plugin2::iface::kFactoryFileSystemObject);
    // A removed factory and a factory set to null are told apart: the first logs both the factory
    // and the object message, the second, further down, only the object message.
    host::removeFactory(plugin2::iface::kFactoryEinstellungen);
    std::string description;
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, builtIn);
    EXPECT_TRUE(logged(4, "Factory fuer ToVi-Einstellungen koennen nicht instanziiert werden"));
    EXPECT_TRUE(logged(4, "Kann Objekt fuer ToVi-Einstellungen nicht instanziieren"));

    // The entries of the first part must go, or the check that the factory message is absent would
    // find the old one.
    host::hostLogger().clear();
    host::setNullFactory(plugin2::iface::kFactoryEinstellungen);
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, builtIn);
    EXPECT_FALSE(logged(4, "Factory fuer ToVi-Einstellungen koennen nicht instanziiert werden"));
    EXPECT_TRUE(logged(4, "Kann Objekt fuer ToVi-Einstellungen nicht instanziieren"));
    EXPECT_FALSE(logged(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"));

    // With settings but no file-system object the empty setting goes through the file step.
    host::restoreDefaultFactories();
    host::setNullFactory(plugin2::iface::kFactoryFileSystemObject);
    ASSERT_TRUE(load(description));
    EXPECT_EQ(description, builtIn);
    EXPECT_TRUE(logged(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"));
}

TEST_F(PrintUtilsTest, BrokenBuiltInBytesFail)
{
    std::string description;
    // Inverts one byte in the middle of the compressed data, which has to make unpacking fail and
    // leave the description empty.
    compressed[compressed.size() / 2] ^= 0xFF;
    EXPECT_FALSE(load(description));
    EXPECT_TRUE(description.empty());
    EXPECT_FALSE(PrintUtils::getPageDescription(nullptr, compressed.data(), compressed.size(), 4, description));
}

} // namespace
} // namespace tovi::oxa2
