// The rules runtime's ILogger over the host's logger: every message goes out as "OXA  " + text at the host
// level of its operation (info and debug 1, trace 0, warn 3, error and fatal 4). A line is skipped when the
// host offers no logger.
//
// Rule tracing is switched by the host's yes/no setting kRegelverfolgungSetting: isInfoEnabled and
// isTraceEnabled answer it (false when it is missing or unreadable, or there are no settings); the other
// queries answer true. trace itself writes whatever the setting says.
#pragma once

#include "rules/eval/data/ILogger.h"

#include <string>

namespace tovi::plugin2::iface {
class IEinstellungen;
class IPluginContext;
} // namespace tovi::plugin2::iface

namespace tovi::oxa2 {

class OxaLoggerAdapter : public ravlinrules_52_0::ILogger {
public:
    static constexpr const char* kRegelverfolgungSetting = "Log.Regelverfolgung.Info";

    // Takes the settings from the host's settings factory, which is looked up once per process.
    explicit OxaLoggerAdapter(plugin2::iface::IPluginContext* context);
    OxaLoggerAdapter(const OxaLoggerAdapter&) = delete;
    OxaLoggerAdapter& operator=(const OxaLoggerAdapter&) = delete;
    ~OxaLoggerAdapter() override = default;

    void info(const std::string& text) override;
    void debug(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    bool isInfoEnabled() override;
    bool isDebugEnabled() override { return true; }
    // Asks isInfoEnabled.
    bool isTraceEnabled() override { return isInfoEnabled(); }
    bool isWarnEnabled() override { return true; }
    bool isErrorEnabled() override { return true; }
    bool isFatalEnabled() override { return true; }

private:
    // The host's; never deleted here. Null when the host offers no settings.
    const plugin2::iface::IEinstellungen* settings;
};

} // namespace tovi::oxa2
