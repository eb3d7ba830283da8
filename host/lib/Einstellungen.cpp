/*
 * Keeps the settings in a map guarded by one mutex, which each access holds only for its own
 * lookup or change. Two calls in a row are therefore not atomic together.
 */
#include "host/lib/Einstellungen.h"

namespace tovi::host {

int Einstellungen::getString(const std::string& key, std::string& value) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) {
        return kNichtGesetzt;
    }
    value = it->second;
    return 0;
}

int Einstellungen::getBool(const std::string& key, bool& value) const {
    std::string text;
    // getString takes the lock itself; locking here as well would lock the non-recursive mutex
    // twice.
    if (int result = getString(key, text); result != 0) {
        return result;
    }
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        // Matching is exact: "TRUE" or an empty text ends here and leaves the caller's value
        // untouched.
        return kKeinJaNein;
    }
    return 0;
}

void Einstellungen::set(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex);
    values[key] = value;
}

void Einstellungen::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex);
    values.erase(key);
}

void Einstellungen::clear() {
    std::lock_guard<std::mutex> lock(mutex);
    values.clear();
}

} // namespace tovi::host
