// The twelve service registrations of the plug-in, in the order the host receives them: per key the
// processing information, the schema resolver, the data processing and the select list.
#pragma once

#include <array>

namespace tovi::ravlinbereitstellung {

struct ServiceRegistration {
    int kind;
    const char* getterName;
    const char* key;
};

const std::array<ServiceRegistration, 12>& serviceRegistrations();

} // namespace tovi::ravlinbereitstellung
