// The processing-information service (service kind 4): answers the host's configuration questions.
// The host owns the service and destroys it through the virtual destructor.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IPluginContext;

class IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;

    // False when `key` is unknown (`value` untouched), else `value` receives it.
    virtual bool getProperty(const std::string& key, std::string& value) const = 0;
    // Adds the pair unless `key` is already present; an existing value stays.
    virtual void setProperty(const std::string& key, const std::string& value) = 0;

    // The context the service was built with; still owned by the service.
    virtual IPluginContext* getContext() = 0;
    virtual const IPluginContext* getContext() const = 0;
};

} // namespace tovi::plugin2::iface
