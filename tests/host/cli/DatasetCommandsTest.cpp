// tovi-host check and receiver on the sample data sets and with the host objects changed by options.
#include "HostRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

using namespace tovi::testing;

// Runs the check and receiver commands of tovi-host as child processes and compares exit status
// and both output streams with expected text. Samples are found three levels above
// TOVI_TEST_DATA_DIR under examples; the fixture tests write a file of their own and pass its path
// instead. Three outcomes are told apart: status 0 with result 0, status 1 with another result
// code, and status 2 with nothing on standard output and a single error line, which
// expectOneLineError checks.
std::string sample(const std::string& name)
{
    // The data folder itself need not exist, so the path is resolved as text.
    return (std::filesystem::path(TOVI_TEST_DATA_DIR) / ".." / ".." / ".." / "examples" / name).lexically_normal().string();
}

const std::string kSchluesselPfad = "/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/Rueckmeldung/SchluesselRueckmeldung";

TEST(DatasetCommands, ValidSamplesPass)
{
    for (const char* name : {"valid-uzbescheid.xml", "valid-uzmitteilung.xml", "valid-uzantwort.xml",
                             "valid-uzkurzmitteilung.xml"}) {
        SCOPED_TRACE(name);
        const HostRun run = runHost("check " + sample(name));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "result 0\n");
        EXPECT_EQ(run.err, "");
    }
}

// The exit status is 1 for every code, so the code itself is read from the result line. Log lines
// are compared whole and in order: invalid-anhang-mehrere-fehler.xml yields one code, 610301193,
// but four lines for attachment 1 and one for attachment 2, so the check must go on after the
// first fault.
TEST(DatasetCommands, InvalidSamplesFailWithTheirLines)
{
    struct Case {
        const char* name;
        const char* result;
        std::string err;
    };
    const Case cases[] = {
        {"invalid-datenart.xml", "610301111",
         "log 4 Fuer das Verfahren 'RavlinBereitstellung' werden nur die Datenarten 'UZBescheid', 'UZMitteilung', "
         "'UZAntwort' und 'UZKurzmitteilung' unterstuetzt. Die Datenart UZErklaerung wird nicht unterstuetzt.\n"},
        {"invalid-kurzmitteilung-anhang.xml", "610301190",
         "log 4 Bei der Datenart UZKurzmitteilung sind keine Anhaenge erlaubt.\n"},
        {"invalid-zwei-nutzdatenbloecke.xml", "610301110", ""},
        {"invalid-anhang-mehrere-fehler.xml", "610301193",
         "log 4 Fehler im Anhang 1: Bei der Datenart UZBescheid muss das Unterelement \"Normalisiert\" den Inhalt "
         "\"false\" haben\n"
         "log 4 Fehler im Anhang 1: Das Unterelement \"Virengeprueft\" muss vorhanden sein und den Inhalt \"true\" "
         "haben\n"
         "log 4 Fehler im Anhang 1: Die Unterelemente \"Loeschgrund\" und  \"BearbeiterInfo\" duerfen nicht "
         "angegeben werden\n"
         "log 4 Fehler im Anhang 1: Es muessen entweder das Unterelement \"Dateiinhalt\" oder die beiden "
         "Unterelemente \"DateiReferenzId\" und \"DateiReferenzGroesseInByte\" angegeben werden\n"
         "log 4 Fehler im Anhang 2: Die refrenzierte Datei muss mindestens 20971520 Bytes gross sein\n"},
        {"invalid-schluessel-base64.xml", "610001048",
         "log 4 Der Inhalt des Elements " + kSchluesselPfad +
             " liegt nicht in einer gueltigen Base64-Kodierung vor: Invalid source, size is not a multiple of 4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runHost("check " + sample(c.name));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, std::string("result ") + c.result + "\n");
        EXPECT_EQ(run.err, c.err);
    }
}

// With --key UZAntwort alone the key clashes with the type in the file and gives 610001044; adding
// --datenart UZAntwort overrides that type and the result is 0. The number after reject: comes
// back as the result, the text after throw: ends the log line. Leaving out factory 6 has the same
// effect as --checker missing; leaving out 8 as well keeps the code but drops the log line.
TEST(DatasetCommands, OptionsChangeKeyDataTypeCheckerAndFactories)
{
    struct Case {
        std::string arguments;
        const char* out;
        std::string err;
    };
    const std::string kurz = sample("valid-uzkurzmitteilung.xml");
    const Case cases[] = {
        {"--key UZAntwort " + kurz, "result 610001044\n",
         "log 4 Die angegebene Datenartversion UZAntwort passt nicht zur Datenart UZKurzmitteilung\n"},
        {"--datenart UZAntwort --key UZAntwort " + kurz, "result 0\n", ""},
        {"--checker reject:17 " + kurz, "result 17\n",
         "log 4 Das Element " + kSchluesselPfad + " enthaelt keinen gueltigen oeffentlichen Schluessel\n"},
        {"--checker throw:kaputt " + kurz, "result 610001048\n",
         "log 4 Der Inhalt des Elements " + kSchluesselPfad +
             " liegt nicht in einer gueltigen Base64-Kodierung vor: kaputt\n"},
        {"--checker missing " + kurz, "result 610001032\n",
         "log 4 Das Element " + kSchluesselPfad +
             " kann mit der vorliegenden Version des ToVi-Kerns nicht geprueft werden\n"},
        {"--without-factory 6 " + kurz, "result 610001032\n",
         "log 4 Das Element " + kSchluesselPfad +
             " kann mit der vorliegenden Version des ToVi-Kerns nicht geprueft werden\n"},
        {"--without-factory 8 --without-factory 6 " + kurz, "result 610001032\n", ""},
        {"--checker accept " + sample("invalid-xml.xml"), "result 610301006\n",
         "log 4 Fehler beim Einlesen der XML-Daten: Fehler beim Einlesen der XML-Daten in Zeile 18 Spalte 19. "
         "Nachricht: \"expected end of tag 'Zusatz'\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = runHost("check " + c.arguments);
        // Only result 0 exits with 0; result 17, for one, exits with 1 and not 17. The std::string
        // makes == compare characters, as two const char pointers would compare addresses.
        EXPECT_EQ(run.status, std::string(c.out) == "result 0\n" ? 0 : 1);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(DatasetCommands, ReceiverWritesTheHeaderAfterTheCheck)
{
    HostRun run = runHost("receiver " + sample("valid-uzbescheid.xml"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "setEmpfaenger CS\nsetEmpfaengerId L\nresult 0\n");

    // The header data comes from the check: without it the same sample has nothing to transfer and
    // ends with 610001032.
    run = runHost("receiver --no-check " + sample("valid-uzbescheid.xml"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "result 610001032\n");
    EXPECT_EQ(run.err, "log 4 Es liegen keine passenden NDH-Daten zum Uebertragen vor\n");

    run = runHost("receiver " + sample("invalid-info-hashbang.xml"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "result 610301006\n");
}

TEST(DatasetCommands, ReceiverReadsADirectoryFile)
{
    const std::string file = ::testing::TempDir() + "tovi_directory_" + std::to_string(getpid()) + ".txt";
    // The temporary stream closes at the end of the statement, so the content is written before
    // the host starts. A line starting with # is accepted beside the data row.
    std::ofstream(file) << "# extra offices\n9201;Amberg;;Kirchensteig 2;92224;Amberg\n";
    const HostRun run = runHost("receiver --directory " + file + " " + sample("valid-uzantwort.xml"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "setEmpfaenger CS\nsetEmpfaengerId L\nresult 0\n");

    std::ofstream(file) << "92x1;Amberg\n";
    expectOneLineError(runHost("receiver --directory " + file + " " + sample("valid-uzantwort.xml")), 2);
    std::filesystem::remove(file);
}

TEST(DatasetCommands, UsageAndFileErrorsExitWithTwo)
{
    const std::string valid = sample("valid-uzantwort.xml");
    // Rows cover a data set left out, given twice or unreadable, option values that do not fit,
    // and --directory, which check does not take. UZBescheid is a data type but no key the plug-in
    // registers, so --key refuses it.
    const std::string cases[] = {
        "check",
        "check /nonexistent.xml",
        // A directory and a device are no data sets; neither is read as an empty one.
        "check " + ::testing::TempDir(),
        "check --datenart UZAntwort /dev/null",
        "read /dev/null /r",
        "check --checker maybe " + valid,
        "check --checker reject:x " + valid,
        "check --directory x " + valid,
        "check --key UZBescheid " + valid,
        "check a.xml b.xml",
        "check --key",
        "receiver --no-check",
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        expectOneLineError(runHost(arguments), 2);
    }
}

// A file of the test's own, removed at the end of the test.
class DatasetFile : public ::testing::Test {
protected:
    // Replaces the file with content and returns its path for the command line. A size above the
    // content length extends the file; the default 0, or a smaller size, leaves the content as it
    // is and never cuts it.
    std::string write(const std::string& content, std::uintmax_t size = 0)
    {
        std::ofstream(path, std::ios::binary) << content;
        if (size > content.size()) {
            std::filesystem::resize_file(path, size);  // sparse: the rest reads as zero bytes
        }
        return path;
    }
    void TearDown() override { std::filesystem::remove(path); }

    std::string path = ::testing::TempDir() + "tovi_host_dataset_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(getpid()) + ".xml";
};

TEST_F(DatasetFile, UnreadableDataTypeEndsWithTheReadersError)
{
    const std::string prefix = "tovi-host: " + path + ": cannot read the data type: ";
    const struct {
        std::string content;
        std::string error;
    } cases[] = {
        {"", "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 1. Nachricht: \"invalid document structure\""},
        {"<Ravlin><DatenTeil/></Ravlin>", "no data type at /Ravlin/TransferHeader/DatenArt"},
        {"<Ravlin>\n<TransferHeader>\xC3(</TransferHeader></Ravlin>",
         "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 17. Nachricht: \"invalid byte '(' at position 2 of a "
         "2-byte sequence\""},
        {std::string("\xFF\xFE<\0R\0/\0>\0", 10),
         "Falsches Encoding der XML-Daten: \"UTF-16LE\". Die XML-Daten muessen in einem zu ASCII kompatiblen "
         "Encoding wie \"UTF-8\" vorliegen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const HostRun run = runHost("check " + write(c.content));
        expectOneLineError(run, 2);
        EXPECT_EQ(run.err, prefix + c.error + "\n");
    }
    // With the data type given, the plug-in's own check reports the fault.
    const HostRun given = runHost("check --datenart UZBescheid " + write(""));
    EXPECT_EQ(given.status, 1);
    EXPECT_EQ(given.out, "result 610301006\n");
}

// The limit for UZAntwort is 56623104 bytes (54 * 1024 * 1024) and is inclusive: one byte more is
// refused with status 2, the exact size is checked.
TEST_F(DatasetFile, DataSetLargerThanTheKeysMaxInputSizeIsRefused)
{
    // Ravlin is left unclosed, so a run that gets past the size limit ends with 610301006, which
    // tells it apart from a refusal.
    const std::string head = "<Ravlin><TransferHeader><DatenArt>UZAntwort</DatenArt></TransferHeader>";
    const std::string refused = "tovi-host: " + path + " holds 56623105 bytes, more than the maxInputSize of ";
    // Refused from its head, before it is read.
    HostRun run = runHost("check " + write(head, 56623105));
    expectOneLineError(run, 2);
    EXPECT_EQ(run.err, refused + "UZAntwort (56623104 bytes)\n");
    // The larger limit of the key given.
    run = runHost("check --key RavlinBereitstellung --datenart UZBescheid " + write(head, 56623105));
    EXPECT_EQ(run.err.find("maxInputSize"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "result 610301006\n");
    // A data type beyond the head is found in the whole text, and its limit holds all the same.
    run = runHost("check " + write("<!--" + std::string(70000, ' ') + "-->" + head, 56623105));
    expectOneLineError(run, 2);
    EXPECT_EQ(run.err, refused + "UZAntwort (56623104 bytes)\n");
    // At the limit the file is read and checked.
    run = runHost("check " + write(head, 56623104));
    EXPECT_EQ(run.out, "result 610301006\n");
}

// 0x10053 cut to 16 bits is 0x0053, the letter S, so a reader that dropped the upper bits would
// see the allowed value CS and accept the set. The character is written once as a reference and
// once as its UTF-8 bytes F0 90 81 93; both must be refused with 610001869.
TEST_F(DatasetFile, ReceiverReferencedBeyondU0000FFFFIsThatCharacter)
{
    std::string xml = readFile(sample("valid-uzbescheid.xml"));
    const std::string receiver = "<Empfaenger id=\"L\">CS</Empfaenger>";
    // Without this stop, replace would throw std::out_of_range on npos once the sample no longer
    // holds the element.
    ASSERT_NE(xml.find(receiver), std::string::npos);
    for (const char* written : {"C&#x10053;", "C\xF0\x90\x81\x93"}) {
        SCOPED_TRACE(written);
        // A fresh copy per turn, since the replacement removes the text searched for.
        std::string changed = xml;
        changed.replace(changed.find(receiver), receiver.size(), std::string("<Empfaenger id=\"L\">") + written +
                                                                      "</Empfaenger>");
        const HostRun run = runHost("receiver " + write(changed));
        EXPECT_EQ(run.out, "result 610001869\n");
        EXPECT_EQ(run.err, "log 4 Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben\n");
    }
}

} // namespace
