/*
 * Stores log entries under one mutex that also guards the threshold and the echo stream.
 */
#include "host/lib/RecordingLogger.h"

namespace tovi::host {

std::ostream& operator<<(std::ostream& out, const LogEntry& entry) {
    return out << entry.level << ' ' << entry.text;
}

// The threshold is not consulted here: a caller that skips isEnabled still gets its entry
// recorded. Echoing under the lock keeps the lines in recording order.
void RecordingLogger::log(int level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex);
    recorded.push_back({level, text});
    if (echo) {
        *echo << recorded.back() << '\n';
    }
}

bool RecordingLogger::isEnabled(int level) const {
    std::lock_guard<std::mutex> lock(mutex);
    return level >= threshold;
}

void RecordingLogger::setThreshold(int level) {
    std::lock_guard<std::mutex> lock(mutex);
    threshold = level;
}

void RecordingLogger::setEcho(std::ostream* out) {
    std::lock_guard<std::mutex> lock(mutex);
    echo = out;
}

std::vector<LogEntry> RecordingLogger::entries() const {
    std::lock_guard<std::mutex> lock(mutex);
    return recorded;
}

void RecordingLogger::clear() {
    std::lock_guard<std::mutex> lock(mutex);
    recorded.clear();
}

// Works on the copy from entries(), which takes the lock itself; holding the non-recursive mutex
// here as well would deadlock.
void RecordingLogger::print(std::ostream& out) const {
    for (const LogEntry& entry : entries()) {
        out << entry << '\n';
    }
}

} // namespace tovi::host
