// Printing through the loaded plug-in's data-processing service: the report is written, and the
// data set keeps the payload list of the print, so a receiver transfer afterwards finds no receiver.
#include "DatasetCheckFixture.h"
#include "tests/comp/plugins/checkRavlinBereitstellung/SampleDataSets.h"

#include "host/lib/FinanzamtVerzeichnis.h"
#include "host/print/engine/HaruPrintEngine.h"

#include <filesystem>
#include <string>

#include <unistd.h>

namespace tovi::testing {
namespace {

namespace fs = std::filesystem;

class PrintThroughModule : public DatasetCheckFixture {
protected:
    PrintThroughModule()
    {
        // One folder per process: ctest runs the cases of this fixture side by side.
        directory = fs::temp_directory_path() / ("tovi-print-module-" + std::to_string(::getpid()));
        fs::remove_all(directory);
    }
    ~PrintThroughModule() override { fs::remove_all(directory); }

    fs::path directory;
    const std::string xml = readSampleDataSet("valid-uzbescheid.xml");
};

TEST_F(PrintThroughModule, PrintReplacesThePayloadSoTheReceiverIsGone)
{
    ASSERT_FALSE(xml.empty());
    host::Datensatz datensatz(xml, "UZBescheid");
    datensatz.getInfo().ausgabepfad = (directory / "bericht.pdf").string();
    ASSERT_EQ(check("RavlinBereitstellung", datensatz).result, 0);

    print2::HaruPrintEngine engine(print2::PrintEngineSettings{});
    EXPECT_EQ(service("RavlinBereitstellung").printDatensatz(&datensatz, nullptr, &engine), 0) << engine.lastError();
    EXPECT_TRUE(fs::exists(directory / "bericht.pdf"));
    EXPECT_TRUE(fs::exists(directory / "bericht.layout.txt"));

    host::FinanzamtVerzeichnis verzeichnis;
    EXPECT_EQ(service("RavlinBereitstellung").checkAndTransferEmpfaenger(&datensatz, &verzeichnis, 0), 610001032);
}

TEST_F(PrintThroughModule, WithoutEngineThePrintFails)
{
    host::Datensatz datensatz(xml, "UZAntwort");
    EXPECT_EQ(service("UZAntwort").printDatensatz(&datensatz, nullptr, nullptr), 610001001);
    EXPECT_EQ(service("UZAntwort").printDatensatz(nullptr, nullptr, nullptr), 610001001);
}

} // namespace
} // namespace tovi::testing
