// The host's settings: key/value texts. Yes/no settings are "true"/"false" (or "1"/"0").
#pragma once

#include "host/iface/IEinstellungen.h"

#include <map>
#include <mutex>
#include <string>

namespace tovi::host {

class Einstellungen : public plugin2::iface::IEinstellungen {
public:
    // getString/getBool results besides 0.
    static constexpr int kNichtGesetzt = 1;    // no such setting
    static constexpr int kKeinJaNein = 2;      // getBool of a value that is no yes/no text

    int getString(const std::string& key, std::string& value) const override;
    int getBool(const std::string& key, bool& value) const override;

    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    void clear();

private:
    mutable std::mutex mutex;
    std::map<std::string, std::string> values;
};

} // namespace tovi::host
