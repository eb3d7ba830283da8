// The host's plug-in registry: records the version declarations and service registrations it is given,
// each with its place in the order of calls (counted from 0 over both kinds).
#pragma once

#include "host/iface/IPluginRegistry.h"

#include <string>
#include <vector>

namespace tovi::host {

struct VersionDeclaration {
    int call;
    std::string product;
    std::string file;
    std::string interfaceVersion;
};

struct Registration {
    int call;
    int kind;
    std::string getterName;
    std::string key;
    plugin2::iface::ServiceProperties properties;
};

class PluginRegistry : public plugin2::iface::IPluginRegistry {
public:
    bool declareVersions(const std::string& product, const std::string& file,
                         const std::string& interfaceVersion) override;
    bool registerService(int kind, const std::string& getterName, const std::string& key,
                         const plugin2::iface::ServiceProperties& properties) override;

    const std::vector<VersionDeclaration>& getVersionDeclarations() const { return versions; }
    const std::vector<Registration>& getRegistrations() const { return registrations; }
    // The first registration of `kind` under `key`, or null.
    const Registration* find(int kind, const std::string& key) const;
    // The first registration of `kind` under any key, or null.
    const Registration* findAny(int kind) const;

private:
    int calls = 0;
    std::vector<VersionDeclaration> versions;
    std::vector<Registration> registrations;
};

} // namespace tovi::host
