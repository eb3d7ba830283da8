// tovi-host print on a sample: the report of the print mode, with its layout record and PDF text.
#include "HostRun.h"
#include "tests/host/print/PdfText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace tovi::testing;

// Runs the print command and checks what it leaves behind: the PDF named after the data set, the
// layout record beside it and the log on standard error. printSample empties the output folder and
// starts the host; the test then reads the files and deletes the folder. A broken template gives
// status 1 with a result line, a wrong command line status 2 with one error line.
std::string sample(const std::string& name)
{
    return (std::filesystem::path(TOVI_TEST_DATA_DIR) / ".." / ".." / ".." / "examples" / name).lexically_normal().string();
}

// Checks and prints a sample in the given mode into a fresh folder; the folder is left for the caller.
HostRun printSample(const std::string& mode, const std::filesystem::path& out) {
    // The folder is removed and not made again, so the report can only be there if the host
    // creates the folder.
    std::filesystem::remove_all(out);
    return runHost("print --mode " + mode + " --out " + out.string() + " " + sample("valid-uzbescheid.xml"));
}

TEST(PrintCommand, WritesTheReportOfTheMode) {
    const std::pair<const char*, const char*> cases[] = {{"2", "Für Ihre Unterlagen"},
                                                         {"1", "-- Vorschau - Vorschau - Vorschau --"}};
    for (const auto& [mode, watermark] : cases) {
        SCOPED_TRACE(mode);
        const auto out = std::filesystem::path(::testing::TempDir()) / ("tovi_host_print_" + std::string(mode));
        const HostRun run = printSample(mode, out);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string pdf = (out / "valid-uzbescheid.pdf").string();
        EXPECT_EQ(run.out, "file " + pdf + "\nresult 0\n");
        EXPECT_NE(run.err.find("log 2 Beende PDF-Erstellung: Keine Fehler\n"), std::string::npos) << run.err;
        const std::string record = readFile(out / "valid-uzbescheid.layout.txt");
        // The leading tab and closing newline make the watermark the whole last field of a record
        // line, right after the field 55.30.
        EXPECT_NE(record.find(std::string("\t55.30\t") + watermark + "\n"), std::string::npos) << record;
        EXPECT_NE(record.find("\tUZBescheid\n"), std::string::npos);
        EXPECT_NE(record.find("\t*** Testfall ***\n"), std::string::npos);
        const std::string shown = pdfText(pdf);
        EXPECT_NE(shown.find("Übertragungsprotokoll"), std::string::npos) << shown;
        EXPECT_NE(shown.find("Sendedatum: "), std::string::npos) << shown;
        EXPECT_EQ(shown.find("keine Datenübermittlung"), std::string::npos) << shown;
        std::filesystem::remove_all(out);
    }
}

TEST(PrintCommand, WithABrokenExternalTemplateFails) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "tovi_host_print_template";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "vorlage.xml") << "<toviprint";
    const HostRun run = runHost("print --template " + (dir / "vorlage.xml").string() + " --out " + dir.string() + " " +
                                sample("valid-uzantwort.xml"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "result 610001001\n");
    // Standard error must name the external template as used, which ties the failure to
    // vorlage.xml, an unclosed start tag.
    EXPECT_NE(run.err.find("log 2 tovi::oxa2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet\n"),
              std::string::npos) << run.err;
    EXPECT_NE(run.err.find("log 4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610001001\n"),
              std::string::npos) << run.err;
    std::filesystem::remove_all(dir);
}

TEST(PrintCommand, UsageErrorsExitWithTwo) {
    // A mode of 5, a betriebsmodus of 3 and an --out without value are refused like a call without
    // a data set: status 2 and no result line.
    for (const char* arguments : {"print", "print --mode 5 x.xml", "print --betriebsmodus 3 x.xml", "print --out"}) {
        SCOPED_TRACE(arguments);
        expectOneLineError(runHost(arguments), 2);
    }
}

} // namespace
