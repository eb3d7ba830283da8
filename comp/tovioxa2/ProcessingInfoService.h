// The processing-information service: the host reads a procedure's configuration through it, key by key.
#pragma once

#include "comp/tovioxa2/BasePluginService.h"
#include "host/iface/IProcessingInfoService.h"

#include <map>
#include <string>

namespace tovi::oxa2 {

class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(plugin2::iface::IPluginContext* context);

    // False when `key` is unknown (`value` untouched).
    bool getProperty(const std::string& key, std::string& value) const override;
    // Keeps the value stored first: a second call with the same key changes nothing.
    void setProperty(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> properties;
};

} // namespace tovi::oxa2
