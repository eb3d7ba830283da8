/*
 * Drives a loaded plug-in through its exports, which are looked up by name at each call.
 */
#include "host/lib/PluginSession.h"

namespace tovi::host {

using namespace plugin2::iface;

// The module is declared before the registry, so it is unloaded only after the registry is
// destroyed.
PluginSession::PluginSession(const std::string& pluginPath) : module(pluginPath) {}

void PluginSession::initialize() {
    auto initializeFunc = module.function<InitializeFunc>(kInitializeExport);
    if (!initializeFunc(&registry)) {
        throw PluginLoadError(std::string(kInitializeExport) + " reported failure");
    }
}

std::list<int> PluginSession::getTypes() const {
    std::list<int> types;
    module.function<GetTypesFunc>(kGetTypesExport)(&types);
    return types;
}

} // namespace tovi::host
