// Runs the built tovi-host against the built plug-in and checks what it prints and how it exits.
#include "HostRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using namespace tovi::testing;

// Starts tovi-host with the info, config, schemas and read commands and compares what it prints
// with fixed text or with files on disk. Tests that need files create them in the temporary folder
// and remove them at the end. Commands that succeed exit with 0, a document that breaks off while
// being read gives 1, and a wrong call or an unusable path gives 2 with one error line.
TEST(ToviHostTest, InfoShowsVersionsRegistrationsAndTypes) {
    const HostRun run = runHost("info");
    EXPECT_EQ(run.status, 0) << run.err;
    // Compared as one string, so the order counts: for each of the three keys the services are
    // registered as 4, 7, 2, 1.
    EXPECT_EQ(run.out,
              "declareVersions \"42, 1, 4, 0\" \"2025, 42, 1, 4\" \"42.0.0.0\"\n"
              "registerService 4 tovi_plugin_get_processinginformation_service_uzbescheid_uzmitteilung "
              "RavlinBereitstellung\n"
              "registerService 7 tovi_plugin_get_schema_resolver_service RavlinBereitstellung\n"
              "registerService 2 tovi_plugin_get_ravlindataprocessing_service_bescheid_mitteilung "
              "RavlinBereitstellung\n"
              "registerService 1 tovi_plugin_get_selectlist_service RavlinBereitstellung\n"
              "registerService 4 tovi_plugin_get_processinginformation_service_uzantwort UZAntwort\n"
              "registerService 7 tovi_plugin_get_schema_resolver_service UZAntwort\n"
              "registerService 2 tovi_plugin_get_ravlindataprocessing_service_antwort UZAntwort\n"
              "registerService 1 tovi_plugin_get_selectlist_service UZAntwort\n"
              "registerService 4 tovi_plugin_get_processinginformation_service_uzkurzmitteilung UZKurzmitteilung\n"
              "registerService 7 tovi_plugin_get_schema_resolver_service UZKurzmitteilung\n"
              "registerService 2 tovi_plugin_get_ravlindataprocessing_service_kurzmitteilung UZKurzmitteilung\n"
              "registerService 1 tovi_plugin_get_selectlist_service UZKurzmitteilung\n"
              "pluginTypes 2\n");
}

TEST(ToviHostTest, ExplicitPluginPathIsUsed) {
    const HostRun run = runHost(std::string("--plugin ") + TOVI_PLUGIN_PATH + " info");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("pluginTypes 2\n"), std::string::npos);
}

TEST(ToviHostTest, ConfigPrintsTheListOfEachKey) {
    // Lines that each key prints first, in this order; the rows below add only what a key has
    // beyond them.
    const std::string common =
        "isBetaVersion=false\n"
        "verfahren=RavlinBereitstellung\n"
        "allowNonAuthenticatedTransmission=false\n"
        "allowAuthenticatedTransmission=true\n"
        "allowToviCheckXml=true\n"
        "allowPrinting=true\n"
        "validReceiver=C\n";
    struct Case {
        const char* key;
        std::string expected;
    };
    // UZAntwort allows 56623104 bytes (54 * 1024 * 1024) of input and 62914560 (60 * 1024 * 1024)
    // compressed. UZKurzmitteilung must print neither limit nor validateXmlFull, which the
    // comparison of the whole output ensures.
    const Case cases[] = {
        {"RavlinBereitstellung",
         common + "validateXmlFull=true\nmaxCompressedSize=524288000\nmaxInputSize=471859200\n"},
        {"UZAntwort", common + "validateXmlFull=true\nmaxCompressedSize=62914560\nmaxInputSize=56623104\n"},
        {"UZKurzmitteilung", common},
    };
    for (const Case& c : cases) {
        const HostRun run = runHost(std::string("config ") + c.key);
        EXPECT_EQ(run.status, 0) << c.key << ": " << run.err;
        EXPECT_EQ(run.out, c.expected) << c.key;
    }
}

TEST(ToviHostTest, SchemasWritesTheThreeSchemasAsAuthored) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("tovi_host_schemas_" + std::to_string(getpid()));
    // Leftovers of an earlier run would spoil the file count. The folder is made here because
    // schemas refuses one that does not exist, as the usage test shows.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const HostRun run = runHost("schemas " + dir.string());
    EXPECT_EQ(run.status, 0) << run.err;
    const char* names[] = {"ravlin11_bereitstellung_extern.xsd", "RavlinBereitstellung_4_2_5.xsd",
                           "Anhaenge-simple-4.xsd"};
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 3u);
    for (const char* name : names) {
        const std::string authored = readFile(std::filesystem::path(TOVI_SCHEMA_DIR) / name);
        // readFile returns an empty string for a file it cannot open, so without this check two
        // absent files would compare as equal.
        ASSERT_FALSE(authored.empty()) << name;
        EXPECT_EQ(readFile(dir / name), authored) << name;
        EXPECT_NE(run.out.find(std::string(name) + " " + std::to_string(authored.size()) + "\n"), std::string::npos)
            << run.out;
    }
    std::filesystem::remove_all(dir);
}

TEST(ToviHostTest, UsageErrorsAndUnreadableFilesExitWithTwo) {
    // UZBescheid is no key that the plug-in registers services under, so config refuses it.
    const char* cases[] = {
        "",
        "frobnicate",
        "info extra",
        "config",
        "config UZAntwort UZKurzmitteilung",
        "config UZBescheid",
        "--plugin",
        "--plugin /nonexistent/checkRavlinBereitstellung.so info",
        "schemas /nonexistent/dir",
        "read",
        "read /nonexistent/file.xml /r",
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        expectOneLineError(runHost(arguments), 2);
    }
    // A file that is no plug-in module, and a shared library that is no plug-in.
    expectOneLineError(runHost(std::string("--plugin ") + TOVI_SCHEMA_DIR + "/Anhaenge-simple-4.xsd info"), 2);
    expectOneLineError(runHost(std::string("--plugin ") + TOVI_HOST_LIBRARY + " info"), 2);
}

TEST(ToviHostTest, ReadPrintsStatusAndEveryValue) {
    const std::string file = ::testing::TempDir() + "tovi_host_read_" + std::to_string(getpid()) + ".xml";
    std::ofstream(file) << "<r><a k=\"1&amp;2\">x&lt;y</a><a>z</a></r>";
    const HostRun run = runHost("read " + file + " /r/a /r/a/@k /r/b");
    EXPECT_EQ(run.status, 0) << run.err;
    // Values come in the order of the paths asked for, numbered from 1 within each path and with
    // entities decoded. Only the first a has the attribute k, and /r/b matches nothing, so it
    // prints no line and is no error.
    EXPECT_EQ(run.out, "status=0\n/r/a[1]=x<y\n/r/a[2]=z\n/r/a/@k[1]=1&2\n");

    // The text is 14 characters long, so its early end is reported at column 15. The first a is
    // complete and its value is still printed, the open second one is not. The printed status is
    // 3, while the process exits with 1.
    std::ofstream(file) << "<r><a>1</a><a>";
    const HostRun broken = runHost("read " + file + " /r/a");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "status=3\nerror=Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 15. Nachricht: "
                          "\"input ended before all started tags were ended; last tag started is 'a'\"\n/r/a[1]=1\n");
    std::remove(file.c_str());
}

} // namespace
