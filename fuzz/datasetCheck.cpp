// Runs checkDatensatz of each of the three data-processing services on arbitrary bytes, and the receiver
// transfer after every check. The first byte chooses the data type in the header; the rest is the XML text.
// Every outcome must be a host error number, never a crash, a hang or an exception.
#include "comp/plugins/checkRavlinBereitstellung/ConfigurationLists.h"
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungProcessingService.h"
#include "host/lib/Datensatz.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/FinanzamtVerzeichnis.h"
#include "host/lib/PluginContext.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using tovi::ravlinbereitstellung::RavlinBereitstellungProcessingService;

constexpr const char* kDatenarten[] = {"UZBescheid", "UZMitteilung", "UZAntwort", "UZKurzmitteilung", "UZ"};

struct Services {
    std::unique_ptr<RavlinBereitstellungProcessingService> each[3];
    tovi::host::FinanzamtVerzeichnis verzeichnis;

    Services()
    {
        using namespace tovi::ravlinbereitstellung;
        each[0] = make("RavlinBereitstellung", configurationBescheidMitteilung());
        each[1] = make("UZAntwort", configurationAntwort());
        each[2] = make("UZKurzmitteilung", configurationKurzmitteilung());
    }

    static std::unique_ptr<RavlinBereitstellungProcessingService> make(const char* key,
                                                                       const tovi::oxa2::ConfigurationList& list)
    {
        return std::make_unique<RavlinBereitstellungProcessingService>(key, list, new tovi::host::PluginContext, "L",
                                                                       "CS", nullptr, 0, 0);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Services services;
    if (size == 0) {
        return 0;
    }
    const char* datenart = kDatenarten[data[0] % (sizeof kDatenarten / sizeof kDatenarten[0])];
    const std::string xml(reinterpret_cast<const char*>(data + 1), size - 1);
    for (auto& service : services.each) {
        tovi::host::Datensatz datensatz(xml, datenart);
        service->checkDatensatz(&datensatz, 0);
        service->checkAndTransferEmpfaenger(&datensatz, &services.verzeichnis, 0);
    }
    // The host's logger keeps every line; forget them so that a long run stays within its memory.
    tovi::host::hostLogger().clear();
    return 0;
}
