/*
 * Keeps what a plug-in declares and registers, in two lists that share one call counter. A version
 * declaration followed by a service registration get the numbers 0 and 1, so the order across both
 * lists can be rebuilt.
 */
#include "host/lib/PluginRegistry.h"

#include <algorithm>

namespace tovi::host {

bool PluginRegistry::declareVersions(const std::string& product, const std::string& file,
                                     const std::string& interfaceVersion) {
    versions.push_back({calls++, product, file, interfaceVersion});
    return true;
}

bool PluginRegistry::registerService(int kind, const std::string& getterName, const std::string& key,
                                     const plugin2::iface::ServiceProperties& properties) {
    registrations.push_back({calls++, kind, getterName, key, properties});
    return true;
}

// The result points into the vector, so a later registerService can invalidate it. With duplicate
// registrations the earliest one wins.
const Registration* PluginRegistry::find(int kind, const std::string& key) const {
    auto it = std::find_if(registrations.begin(), registrations.end(),
                           [&](const Registration& r) { return r.kind == kind && r.key == key; });
    return it == registrations.end() ? nullptr : &*it;
}

const Registration* PluginRegistry::findAny(int kind) const {
    auto it = std::find_if(registrations.begin(), registrations.end(),
                           [&](const Registration& r) { return r.kind == kind; });
    return it == registrations.end() ? nullptr : &*it;
}

} // namespace tovi::host
