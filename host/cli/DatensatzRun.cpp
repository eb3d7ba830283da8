/*
 * Turns command arguments into a data set and the service that checks it, and reports the outcome.
 * The parsed options go to prepareRun, which sets up the factories, initialises the plug-in,
 * settles the registration key and reads the file under that key's size limit. The caller runs the
 * check itself, then prints the log and finishes with the result. Checker setting, factories and
 * log are state of the whole process, so what one run installs stays in place after it.
 */
#include "host/cli/DatensatzRun.h"

#include "host/cli/CliError.h"
#include "host/iface/IPluginRegistry.h"
#include "host/iface/IProcessingInfoService.h"
#include "host/iface/IPublicKeyChecker.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/FactoryTable.h"
#include "host/lib/WholeFile.h"
#include "util/xml/XmlReader.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tovi::host::cli {

using namespace plugin2::iface;

namespace {

// The test checkers of --checker; factories are plain functions, so their setting lives here.
struct CheckerSetting {
    // What check returns; 0 accepts the key.
    int rejectWith = 0;
    std::string throwText;
    // Kept apart from throwText so that "throw:" with an empty text still throws.
    bool throws = false;
};

CheckerSetting& checkerSetting()
{
    static CheckerSetting setting;
    return setting;
}

// Ignores the key it is given and looks up the setting on every check, so a later change of the
// setting also affects checkers that already exist.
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

// The whole text must be a number: "12x" leaves end at the 'x' and is refused. Empty text needs
// its own test, because strtol then leaves end at the terminating zero as if all had been read.
int parseNumber(const std::string& text, const std::string& option)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
        throw UsageError(option + " needs a number, not '" + text + "'");
    }
    return static_cast<int>(value);
}

// An empty choice leaves the factory as it is, and "missing" puts a null factory in its place. The
// other choices share one factory and differ only in the setting, so "reject:5" stores 5 for check
// to return.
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
    // The cast only fits the function into the table's common type; it has to be cast back to its
    // real type before it is called.
    setFactory(kFactoryPublicKeyChecker, reinterpret_cast<FactoryFunc>(&makeConfiguredChecker));
}

constexpr const char* kDatenartPath = "/Ravlin/TransferHeader/DatenArt";

// How much of a file the data type is looked for in before the file is read: the transfer header
// comes first.
constexpr std::size_t kHeadBytes = 64 * 1024;

// The data type named in the transfer header of `xml`; none when the text holds none or cannot be read
// up to it, with the reader's error in `error`.
std::optional<std::string> findDatenart(const std::string& xml, std::string& error)
{
    util::xml::QueryPathNode root;
    root.addChild(util::xml::QueryPathNode(kDatenartPath, 1));
    util::xml::XmlResultSet result;
    util::xml::readXmlPaths(result, xml.data(), xml.size(), root, "", nullptr, "");
    // The value is looked for before the error, so a text that breaks off after the data type,
    // such as a file head cut at 65536 bytes, can still yield it.
    if (!result.hasValue(0)) {
        error = result.hasError() ? result.getErrorText() : std::string("no data type at ") + kDatenartPath;
        return std::nullopt;
    }
    try {
        return result.getValue(0);
    } catch (const std::exception& e) {
        error = e.what() + std::string(kDatenartPath);
        return std::nullopt;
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
        // Moves i on to the value, so the loop does not read it again as an option. It takes
        // whatever follows, even a text starting with "--"; a keeps referring to the option's name
        // for the messages.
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
            // Without receiverOptions the two receiver options fall through to the next branch and
            // are refused, as is a second file name.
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

// The data type goes to the base and to recordingInfo, since getDatensatzInfo hands out the latter
// and its header must know the type too.
RecordingDatensatz::RecordingDatensatz(std::string xml, const std::string& datenart)
    : Datensatz(std::move(xml), datenart), recordingInfo(datenart)
{
}

void RecordingDatensatz::RecordingKopf::setEmpfaenger(const std::string& value)
{
    // The write is noted first and then passed on, so the header still holds the value for later
    // readers.
    writes.push_back("setEmpfaenger " + value);
    DatensatzKopf::setEmpfaenger(value);
}

void RecordingDatensatz::RecordingKopf::setEmpfaengerId(const std::string& value)
{
    writes.push_back("setEmpfaengerId " + value);
    DatensatzKopf::setEmpfaengerId(value);
}

namespace {

// The largest data set the key takes, as its processing-information service answers "maxInputSize";
// no limit where the key sets none.
std::uint64_t maxInputSizeOf(CommandContext& context, const std::string& key)
{
    const Registration* registration = context.session.getRegistry().find(kProcessingInfoService, key);
    if (registration == nullptr) {
        return kNoSizeLimit;
    }
    const auto service = context.session.createService<IProcessingInfoService>(*registration);
    std::string value;
    if (!service->getProperty("maxInputSize", value)) {
        return kNoSizeLimit;
    }
    char* end = nullptr;
    // strtoull sets errno only on failure, so an old ERANGE would otherwise make a good limit look
    // too large.
    errno = 0;
    const unsigned long long limit = std::strtoull(value.c_str(), &end, 10);
    // The minus sign is tested separately because strtoull accepts it and wraps around: "-1" would
    // become the largest possible limit.
    if (value.empty() || *end != '\0' || value[0] == '-' || errno == ERANGE) {
        throw UsageError("the maxInputSize of " + key + " is no number: '" + value + "'");
    }
    return limit;
}

// Never returns; prepareRun relies on this to go no further with a file that is too large.
void refuseTooLarge(const DatensatzOptions& options, const std::string& key, std::uint64_t size, std::uint64_t limit)
{
    throw UsageError(options.file + " holds " + std::to_string(size) + " bytes, more than the maxInputSize of " + key
                     + " (" + std::to_string(limit) + " bytes)");
}

} // namespace

DatensatzRun prepareRun(CommandContext& context, const DatensatzOptions& options)
{
    // The checker is installed before the removals, so --without-factory can take away its factory
    // as well. Both come before initialize, so the plug-in starts with the factories already in
    // their final state.
    installChecker(options.checker);
    for (const unsigned int id : options.withoutFactories) {
        removeFactory(id);
    }
    context.session.initialize();

    // The key, and so the size limit, before the file is read: from the options, else from the data type
    // in the file's head.
    std::string key = options.key;
    if (key.empty() && !options.datenart.empty()) {
        key = keyOf(options.datenart);
    }
    std::string ignored;
    // headKey is provisional when neither option gave a key; key then stays empty to mark that. A
    // head without a readable data type counts as an empty one, which keyOf maps to
    // "RavlinBereitstellung".
    const std::string headKey = key.empty() ? keyOf(findDatenart(readFileHead(options.file, kHeadBytes), ignored)
                                                        .value_or(std::string()))
                                            : key;
    std::string xml;
    try {
        xml = readWholeFile(options.file, maxInputSizeOf(context, headKey));
    } catch (const FileTooLargeError& error) {
        refuseTooLarge(options, headKey, error.getSize(), maxInputSizeOf(context, headKey));
    }

    std::string datenart = options.datenart;
    // Needed even when --key was given, because the data set itself carries the data type; --key
    // alone does not help a file without one.
    if (datenart.empty()) {
        std::string error;
        const std::optional<std::string> found = findDatenart(xml, error);
        if (!found) {
            throw UsageError(options.file + ": cannot read the data type: " + error);
        }
        datenart = *found;
    }
    if (key.empty()) {
        key = keyOf(datenart);
        // The head showed no data type, or another one than the whole text.
        const std::uint64_t limit = maxInputSizeOf(context, key);
        // If the head gave "RavlinBereitstellung" but the whole text says "UZAntwort", the file
        // was read under the wrong limit and is measured again. With equal keys the reading has
        // already enforced the limit.
        if (key != headKey && xml.size() > limit) {
            refuseTooLarge(options, key, xml.size(), limit);
        }
    }

    const Registration* registration = context.session.getRegistry().find(kDataProcessingService, key);
    if (registration == nullptr) {
        throw UsageError("no data-processing service registered under " + key);
    }
    DatensatzRun run;
    // xml is moved away here, so its size and data type have to be taken before this point.
    run.datensatz = std::make_unique<RecordingDatensatz>(std::move(xml), datenart);
    run.service = context.session.createService<IRavlinDataProcessingService>(*registration);
    return run;
}

void printLogLines(std::ostream& err)
{
    for (const LogEntry& entry : hostLogger().entries()) {
        err << "log " << entry << '\n';
    }
    // Clearing keeps a second call from printing the same lines again.
    hostLogger().clear();
}

// The result number appears only in the output: a result of 5 prints "result 5" but gives exit
// status 1.
int finish(std::ostream& out, int result)
{
    out << "result " << result << '\n';
    return result == 0 ? 0 : kExitFailure;
}

} // namespace tovi::host::cli
