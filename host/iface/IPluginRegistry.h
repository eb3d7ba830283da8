// The host's plug-in registry, handed to the plug-in's initialisation export.
#pragma once

#include <map>
#include <string>

namespace tovi::plugin2::iface {

// Service kinds: the interface that a registered getter returns.
enum ServiceKind : int {
    kSelectListService = 1,         // ISelectListService
    kDataProcessingService = 2,     // IRavlinDataProcessingService
    kProcessingInfoService = 4,     // IProcessingInfoService
    kSchemaResolverService = 7,     // ISchemaResolverService
};

using ServiceProperties = std::map<std::string, std::string>;

class IPluginRegistry {
public:
    virtual ~IPluginRegistry() = default;

    // Versions as texts: product "42, 1, 4, 0", file "2025, 42, 1, 4", interface "42.0.0.0".
    // Returns true when the host accepts them; plug-ins need not look.
    virtual bool declareVersions(const std::string& product, const std::string& file,
                                 const std::string& interfaceVersion) = 0;

    // Offers a service of `kind` under `key`; `getterName` is the export that builds it.
    // Returns true when the host accepts it; plug-ins need not look.
    virtual bool registerService(int kind, const std::string& getterName, const std::string& key,
                                 const ServiceProperties& properties) = 0;
};

} // namespace tovi::plugin2::iface
