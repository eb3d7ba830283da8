// tovi-host config <key>: asks the processing-information service registered under <key> the host's
// configuration questions and prints each answer as <name>=<value>, in the order asked.
#include "host/cli/CliError.h"
#include "host/cli/Command.h"
#include "host/iface/IProcessingInfoService.h"

#include <array>

namespace tovi::host::cli {

namespace {

// The configuration the host asks a procedure for, in this order.
constexpr std::array<const char*, 10> kConfigurationQuestions = {
    "isBetaVersion",         "verfahren",     "allowNonAuthenticatedTransmission", "allowAuthenticatedTransmission",
    "allowToviCheckXml",     "allowPrinting", "validReceiver",                     "validateXmlFull",
    "maxCompressedSize",     "maxInputSize",
};

} // namespace

int runConfig(CommandContext& context) {
    const std::string& key = context.arguments.at(0);
    context.session.initialize();
    const Registration* registration =
        context.session.getRegistry().find(plugin2::iface::kProcessingInfoService, key);
    if (!registration) {
        throw UsageError("no processing-information service registered under " + key);
    }
    auto service = context.session.createService<plugin2::iface::IProcessingInfoService>(*registration);
    for (const char* question : kConfigurationQuestions) {
        std::string value;
        if (service->getProperty(question, value)) {
            context.out << question << '=' << value << '\n';
        }
    }
    return 0;
}

} // namespace tovi::host::cli
