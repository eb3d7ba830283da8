/*
 * Stores text properties by key and looks them up; a failed lookup returns false and leaves the
 * caller's text untouched, so a default placed there beforehand survives.
 */
#include "comp/tovioxa2/ProcessingInfoService.h"

namespace tovi::oxa2 {

ProcessingInfoService::ProcessingInfoService(plugin2::iface::IPluginContext* context) : BasePluginService(context) {}

bool ProcessingInfoService::getProperty(const std::string& key, std::string& value) const {
    auto it = properties.find(key);
    if (it == properties.end()) {
        return false;
    }
    value = it->second;
    return true;
}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value) {
    properties.emplace(key, value);
}

} // namespace tovi::oxa2
