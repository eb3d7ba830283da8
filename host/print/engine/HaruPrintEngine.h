// The stand-in print engine: renders each payload block with a print template into an A4 PDF
// (libharu) and writes a plain layout record beside it. One engine serves one print: it keeps
// the global variables from block to block.
//
// Per block: read the template, set the global variables (print mode, operating mode, print
// version, the template's globals), create and run the fixations the template names through the
// factory, then lay the page templates out, asking the conditions the template names.
#pragma once

#include "host/print/BaseIntrusivePtr.h"
#include "host/print/DataSetServiceToViDataImpl.h"
#include "host/print/FormatStateVariables.h"
#include "host/print/IPrintEngine.h"
#include "host/print/ObjectFactory.h"
#include "host/print/Print2Api.h"

#include <memory>
#include <string>
#include <vector>

namespace tovi::print2 {

namespace engine {
struct PrintTemplate;
}

struct PrintEngineSettings {
    int printMode = 2;              // the print-mode variable: 0 unknown, 1 preview, 2 live, 3 debug
    std::string operatingMode;      // "tovi.betriebsmodus" ("1" server, "2" client); empty: not set
    std::string outputDirectory;    // where relative output names go; empty: the current directory
    std::string printVersion = "2025, 42, 1, 4"; // "tovi.print.toviPrintVersion"
};

class TOVI_PRINT2_API HaruPrintEngine : public IPrintEngine {
public:
    // Host error number of a print that failed in the engine.
    static constexpr int kPrintFailed = 610001001;

    explicit HaruPrintEngine(PrintEngineSettings settings);
    ~HaruPrintEngine() override;

    int createPdf(plugin2::iface::IDatensatz& dataSet, plugin2::iface::IPrintDaten& printDaten,
                  const ObjectFactory& factory, const ConfigurationList& configuration,
                  const std::string& printTemplate, bool severalBlocks, int reserved, int extra) override;

    // Renders one block whose data the service holds into the output named `outputName` (a
    // document name or a path; '\' counts as '/', ".pdf" is added when missing). Returns 0 or
    // kPrintFailed with lastError() set; exceptions of fixations and conditions are passed on.
    int renderBlock(const std::string& printTemplate, const ObjectFactory& factory,
                    BaseIntrusivePtr<DataSetServiceToViDataImpl> service, const std::string& outputName);

    // PDF files written so far, in order; each has its layout record beside it.
    const std::vector<std::string>& getWrittenFiles() const { return writtenFiles; }
    const std::string& lastError() const { return error; }
    const BaseIntrusivePtr<FormatStateVariables>& getGlobalVariables() const { return globals; }

private:
    const engine::PrintTemplate& templateFor(const std::string& text);
    std::string outputPath(const std::string& outputName) const;

    PrintEngineSettings settings;
    ObjectFactory ownClasses;
    BaseIntrusivePtr<FormatStateVariables> globals;
    std::string templateText;
    std::unique_ptr<engine::PrintTemplate> parsedTemplate;
    std::vector<std::string> writtenFiles;
    std::string error;
};

} // namespace tovi::print2
