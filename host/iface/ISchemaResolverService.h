// The schema resolver (service kind 7): names the procedure's root schema and hands out its XML schemas
// zlib-compressed (RFC 1950) with both sizes; the host inflates them. The data stays owned by the plug-in.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IPluginContext;

class ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;

    // False when there is none (`name` untouched).
    virtual bool getRootSchemaName(std::string& name) const = 0;
    // False when there is none (`name` untouched).
    virtual bool getSecondSchemaName(std::string& name) const = 0;
    // The compressed schema `name` (exact, case-sensitive). Sets `uncompressedSize` to 0 first; false when
    // the name is unknown (`data` and `compressedSize` untouched).
    virtual bool getSchema(const std::string& name, const unsigned char*& data, int& uncompressedSize,
                           int& compressedSize) const = 0;
    // The schemas' version label, "NN" when there is none.
    virtual std::string getSchemaVersion() const = 0;
    // Where the host finds further schemas; empty when the plug-in carries them all.
    virtual std::string getSchemaLocation() const = 0;

    // The context the service was built with; still owned by the service.
    virtual IPluginContext* getContext() = 0;
    virtual const IPluginContext* getContext() const = 0;
};

} // namespace tovi::plugin2::iface
