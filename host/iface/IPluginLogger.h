// The host's logger (factory 8); the host owns it.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

// Log levels of the host logger.
enum LogLevel : int {
    kLogRuleTrace = 0,
    kLogDetail = 1,
    kLogProgress = 2,
    kLogInconsistency = 3,
    kLogError = 4,
};

class IPluginLogger {
public:
    virtual ~IPluginLogger() = default;

    virtual void log(int level, const std::string& text) = 0;
    virtual bool isEnabled(int level) const = 0;
};

} // namespace tovi::plugin2::iface
