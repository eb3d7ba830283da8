// The host's settings (factory 1). The host owns the object; the plug-in never deletes it.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IEinstellungen {
public:
    virtual ~IEinstellungen() = default;

    // 0 when the setting was read into `value`; a non-zero error number otherwise (`value` untouched).
    virtual int getString(const std::string& key, std::string& value) const = 0;
    // 0 when the setting was read into `value`; a non-zero error number otherwise (`value` untouched).
    virtual int getBool(const std::string& key, bool& value) const = 0;
};

} // namespace tovi::plugin2::iface
