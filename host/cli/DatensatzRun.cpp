#include "host/cli/DatensatzRun.h"

#include "host/cli/CliError.h"
#include "host/iface/IPluginRegistry.h"
#include "host/iface/IPublicKeyChecker.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/FactoryTable.h"
#include "host/lib/WholeFile.h"
#include "util/xml/XmlReader.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace tovi::host::cli {

using namespace plugin2::iface;

namespace {

// The test checkers of --checker; factories are plain functions, so their setting lives here.
struct CheckerSetting {
    int rejectWith = 0;
    std::string throwText;
    bool throws = false;
};

CheckerSetting& checkerSetting()
{
    static CheckerSetting setting;
    return setting;
}

class ConfiguredChecker : public IPublicKeyChecker {
public:
    int check(const std::string&) override
    {
        if (checkerSetting().throws) {
            throw std::runtime_error(checkerSetting().throwText);
        }
        return checkerSetting().rejectWith;
    }
};

IPublicKeyChecker* makeConfiguredChecker(IPluginContext*)
{
    return new ConfiguredChecker;
}

int parseNumber(const std::string& text, const std::string& option)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
        throw UsageError(option + " needs a number, not '" + text + "'");
    }
    return static_cast<int>(value);
}

void installChecker(const std::string& checker)
{
    CheckerSetting& setting = checkerSetting();
    if (checker.empty()) {
        return;
    }
    if (checker == "missing") {
        setNullFactory(kFactoryPublicKeyChecker);
        return;
    }
    if (checker == "accept") {
        setting.rejectWith = 0;
    } else if (checker.rfind("reject:", 0) == 0) {
        setting.rejectWith = parseNumber(checker.substr(7), "--checker reject:");
    } else if (checker.rfind("throw:", 0) == 0) {
        setting.throws = true;
        setting.throwText = checker.substr(6);
    } else {
        throw UsageError("--checker takes accept, reject:N, throw:TEXT or missing, not '" + checker + "'");
    }
    setFactory(kFactoryPublicKeyChecker, reinterpret_cast<FactoryFunc>(&makeConfiguredChecker));
}

// The data type named in the file's transfer header; "" when the file names none or is no readable XML,
// so that the plug-in's own check reports the fault.
std::string datenartOf(const std::string& xml)
{
    try {
        return util::xml::readXmlValue(xml, "/Ravlin/TransferHeader/DatenArt");
    } catch (const std::exception&) {
        return std::string();
    }
}

// The registration key of a data type; "RavlinBereitstellung" for the two notices and any unknown type.
std::string keyOf(const std::string& datenart)
{
    return datenart == "UZAntwort" || datenart == "UZKurzmitteilung" ? datenart : "RavlinBereitstellung";
}

} // namespace

DatensatzOptions parseDatensatzOptions(const std::vector<std::string>& arguments, bool receiverOptions)
{
    DatensatzOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        auto value = [&]() -> const std::string& {
            if (!hasValue) {
                throw UsageError(a + " needs a value");
            }
            return arguments[++i];
        };
        if (a == "--key") {
            options.key = value();
        } else if (a == "--datenart") {
            options.datenart = value();
        } else if (a == "--checker") {
            options.checker = value();
        } else if (a == "--without-factory") {
            options.withoutFactories.push_back(static_cast<unsigned int>(parseNumber(value(), a)));
        } else if (receiverOptions && a == "--directory") {
            options.directoryFile = value();
        } else if (receiverOptions && a == "--no-check") {
            options.noCheck = true;
        } else if (a.rfind("--", 0) == 0 || !options.file.empty()) {
            throw UsageError("unexpected argument " + a);
        } else {
            options.file = a;
        }
    }
    if (options.file.empty()) {
        throw UsageError("no data-set file given");
    }
    return options;
}

RecordingDatensatz::RecordingDatensatz(std::string xml, const std::string& datenart)
    : Datensatz(std::move(xml), datenart), recordingInfo(datenart)
{
}

void RecordingDatensatz::RecordingKopf::setEmpfaenger(const std::string& value)
{
    writes.push_back("setEmpfaenger " + value);
    DatensatzKopf::setEmpfaenger(value);
}

void RecordingDatensatz::RecordingKopf::setEmpfaengerId(const std::string& value)
{
    writes.push_back("setEmpfaengerId " + value);
    DatensatzKopf::setEmpfaengerId(value);
}

std::unique_ptr<RecordingDatensatz> loadDatensatz(const DatensatzOptions& options)
{
    std::string xml = readWholeFile(options.file);
    const std::string datenart = options.datenart.empty() ? datenartOf(xml) : options.datenart;
    return std::make_unique<RecordingDatensatz>(std::move(xml), datenart);
}

std::unique_ptr<IRavlinDataProcessingService> prepareService(CommandContext& context, const DatensatzOptions& options,
                                                             const std::string& datenart)
{
    installChecker(options.checker);
    for (const unsigned int id : options.withoutFactories) {
        removeFactory(id);
    }
    context.session.initialize();
    const std::string key = options.key.empty() ? keyOf(datenart) : options.key;
    const Registration* registration = context.session.getRegistry().find(kDataProcessingService, key);
    if (registration == nullptr) {
        throw UsageError("no data-processing service registered under " + key);
    }
    return context.session.createService<IRavlinDataProcessingService>(*registration);
}

void printLogLines(std::ostream& err)
{
    for (const LogEntry& entry : hostLogger().entries()) {
        err << "log " << entry << '\n';
    }
    hostLogger().clear();
}

int finish(std::ostream& out, int result)
{
    out << "result " << result << '\n';
    return result == 0 ? 0 : kExitFailure;
}

} // namespace tovi::host::cli
