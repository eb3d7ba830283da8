// The host's logger: records every (level, text) it is given and can print them, or echo them as they come.
// isEnabled(level) is true from a threshold level upwards (0 by default: every level).
#pragma once

#include "host/iface/IPluginLogger.h"

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace tovi::host {

struct LogEntry {
    int level;
    std::string text;

    bool operator==(const LogEntry& other) const { return level == other.level && text == other.text; }
};

// "<level> <text>", as the logger prints an entry.
std::ostream& operator<<(std::ostream& out, const LogEntry& entry);

class RecordingLogger : public plugin2::iface::IPluginLogger {
public:
    void log(int level, const std::string& text) override;
    bool isEnabled(int level) const override;

    void setThreshold(int level);
    // Every entry logged from now on is also printed to `out` (null: no echo). `out` must outlive the echo.
    void setEcho(std::ostream* out);

    std::vector<LogEntry> entries() const;
    void clear();
    // One line per recorded entry.
    void print(std::ostream& out) const;

private:
    mutable std::mutex mutex;
    std::vector<LogEntry> recorded;
    int threshold = 0;
    std::ostream* echo = nullptr;
};

} // namespace tovi::host
