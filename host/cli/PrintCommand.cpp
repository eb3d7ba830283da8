// tovi-host print [--mode 0|1|2|3] [--betriebsmodus 1|2] [--template FILE] [--out DIR] [check options] FILE
// Checks the data set of FILE as "check" does and, when it passed, prints its transmission report
// through the stand-in print engine: print mode --mode (default 2, live), operating mode
// --betriebsmodus (default 2, client), the external template FILE named in the host's settings
// (default: the plug-in's built-in one). The report goes to DIR (default "out") as <name of FILE>.pdf,
// with its layout record beside it. The print header is filled as a host would after sending:
// test marker, manufacturer and procedure from the transfer header, the current time as transfer time.
// Prints the log lines as "log <level> <text>", "file <path>" per PDF written, then "result <number>".
#include "host/cli/CliError.h"
#include "host/cli/Command.h"
#include "host/cli/DatensatzRun.h"
#include "host/lib/DatensatzInfo.h"
#include "host/lib/DefaultFactories.h"
#include "host/print/engine/HaruPrintEngine.h"

#include <ctime>
#include <filesystem>
#include <iostream>

namespace tovi::host::cli {
namespace {

// The host setting that names an external print template.
constexpr const char* kDruckvorlageSetting = "Druckvorlage";

struct PrintOptions {
    print2::PrintEngineSettings engine;
    std::string templateFile;
    std::string outputDirectory = "out";
    std::vector<std::string> checkArguments;
};

std::string choice(const std::string& option, const std::string& value, std::initializer_list<const char*> allowed)
{
    for (const char* text : allowed) {
        if (value == text) {
            return value;
        }
    }
    throw UsageError(option + " does not take '" + value + "'");
}

PrintOptions parsePrintOptions(const std::vector<std::string>& arguments)
{
    PrintOptions options;
    options.engine.operatingMode = "2";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool printOption = a == "--mode" || a == "--betriebsmodus" || a == "--template" || a == "--out";
        if (!printOption) {
            options.checkArguments.push_back(a);
            continue;
        }
        if (i + 1 == arguments.size()) {
            throw UsageError(a + " needs a value");
        }
        const std::string& value = arguments[++i];
        if (a == "--mode") {
            options.engine.printMode = std::stoi(choice(a, value, {"0", "1", "2", "3"}));
        } else if (a == "--betriebsmodus") {
            options.engine.operatingMode = choice(a, value, {"1", "2"});
        } else if (a == "--template") {
            options.templateFile = value;
        } else {
            options.outputDirectory = value;
        }
    }
    return options;
}

// The text of the transfer header's element `name`; "" when there is none.
std::string transferHeaderText(const std::string& xml, const std::string& name)
{
    const std::size_t end = std::min(xml.find("DatenTeil"), xml.size());
    const std::size_t open = xml.find("<" + name + ">");
    if (open >= end) {
        return std::string();
    }
    const std::size_t start = open + name.size() + 2;
    return xml.substr(start, xml.find('<', start) - start);
}

std::string transferTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

void fillPrintHeader(DatensatzInfo& info, const std::string& xml, const PrintOptions& options, const std::string& file)
{
    info.druckKopf.datenart = info.getKopf()->getDatenart();
    info.druckKopf.testmerker = transferHeaderText(xml, "Testmerker");
    info.druckKopf.herstellerId = transferHeaderText(xml, "HerstellerID");
    info.druckKopf.versandart = transferHeaderText(xml, "Vorgang");
    info.druckKopf.signiert = info.druckKopf.versandart.find("Auth") != std::string::npos;
    info.druckKopf.uebermittlungszeitpunkt = transferTimeNow();
    info.vorschau = options.engine.printMode == 1;
    info.ausgabepfad =
        (std::filesystem::path(options.outputDirectory) / std::filesystem::path(file).stem()).string() + ".pdf";
}

} // namespace

int runPrint(CommandContext& context)
{
    const PrintOptions options = parsePrintOptions(context.arguments);
    const DatensatzOptions checkOptions = parseDatensatzOptions(options.checkArguments, false);
    if (!options.templateFile.empty()) {
        hostEinstellungen().set(kDruckvorlageSetting, options.templateFile);
    }
    const DatensatzRun run = prepareRun(context, checkOptions);
    RecordingDatensatz* const datensatz = run.datensatz.get();
    plugin2::iface::IRavlinDataProcessingService& service = *run.service;
    int result = service.checkDatensatz(datensatz, 0);
    std::vector<std::string> written;
    if (result == 0) {
        auto* info = static_cast<DatensatzInfo*>(datensatz->getDatensatzInfo());
        fillPrintHeader(*info, datensatz->getXml(), options, checkOptions.file);
        print2::HaruPrintEngine engine(options.engine);
        result = service.printDatensatz(datensatz, nullptr, &engine);
        written = engine.getWrittenFiles();
        if (!engine.lastError().empty()) {
            std::cerr << "engine " << engine.lastError() << "\n";
        }
    }
    printLogLines(std::cerr);
    for (const auto& file : written) {
        context.out << "file " << file << "\n";
    }
    return finish(context.out, result);
}

} // namespace tovi::host::cli
