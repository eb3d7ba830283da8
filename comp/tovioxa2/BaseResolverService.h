// The schema resolver: names a procedure's root schema and version label and hands out its schemas as
// stored, zlib-compressed with both sizes. The data stays owned by whoever registered it (normally the
// module's constant data) and must outlive the service.
#pragma once

#include "comp/tovioxa2/BasePluginService.h"
#include "host/iface/ISchemaResolverService.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace tovi::oxa2 {

// Builds a schema on request: sets both sizes and returns the compressed data.
using SchemaProducerFunc = const unsigned char* (*)(int& uncompressedSize, int& compressedSize);

struct SchemaProducer {
    const char* name;
    SchemaProducerFunc produce;
};

struct EmbeddedSchema {
    const unsigned char* data;
    std::int32_t compressedSize;
    std::int32_t uncompressedSize;
};

class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    // Any of the three texts may be null; the texts must outlive the service.
    BaseResolverService(plugin2::iface::IPluginContext* context, const char* rootSchemaName,
                        const char* secondSchemaName, const char* schemaVersion);
    // Schemas made by producers, without names or version; the array must outlive the service.
    BaseResolverService(plugin2::iface::IPluginContext* context, const SchemaProducer* producers, std::size_t count);

    // Walks the four arrays in step up to the first null data pointer; a name registered before keeps its
    // first entry.
    void registerSchemas(const unsigned char* const* data, const char* const* names,
                         const std::int32_t* compressedSizes, const std::int32_t* uncompressedSizes);

    bool getRootSchemaName(std::string& name) const override;
    bool getSecondSchemaName(std::string& name) const override;
    // Producers first, in array order, then the registered schemas.
    bool getSchema(const std::string& name, const unsigned char*& data, int& uncompressedSize,
                   int& compressedSize) const override;
    std::string getSchemaVersion() const override;
    std::string getSchemaLocation() const override;

private:
    const SchemaProducer* producers = nullptr;
    std::size_t producerCount = 0;
    std::map<std::string, EmbeddedSchema> schemas;
    const char* rootSchemaName = nullptr;
    const char* secondSchemaName = nullptr;
    const char* schemaVersion = nullptr;
};

} // namespace tovi::oxa2
