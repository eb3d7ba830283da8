/*
 * Answers schema lookups from two sources: an array of producers given to one constructor, and a
 * map filled by registerSchemas. A request tries the producers first and reaches the map only when
 * none of their names matches, so a producer hides a registered schema of the same name. Schema
 * bytes and the label texts are kept as bare pointers, while the names of registered schemas are
 * copied into the map.
 */
#include "comp/tovioxa2/BaseResolverService.h"

namespace tovi::oxa2 {

namespace {

// A null text returns false and leaves name untouched; assigning a null pointer to a std::string
// would be undefined behaviour.
bool copyName(const char* stored, std::string& name) {
    if (!stored) {
        return false;
    }
    name = stored;
    return true;
}

} // namespace

BaseResolverService::BaseResolverService(plugin2::iface::IPluginContext* context, const char* rootSchemaName,
                                         const char* secondSchemaName, const char* schemaVersion)
    : BasePluginService(context),
      rootSchemaName(rootSchemaName),
      secondSchemaName(secondSchemaName),
      schemaVersion(schemaVersion) {}

BaseResolverService::BaseResolverService(plugin2::iface::IPluginContext* context, const SchemaProducer* producers,
                                         std::size_t count)
    : BasePluginService(context), producers(producers), producerCount(count) {}

// Only data needs the closing null; names and both size arrays must have an entry for each pointer
// before it. With data {a, b, null} the loop registers indices 0 and 1.
void BaseResolverService::registerSchemas(const unsigned char* const* data, const char* const* names,
                                          const std::int32_t* compressedSizes,
                                          const std::int32_t* uncompressedSizes) {
    for (std::size_t i = 0; data[i] != nullptr; ++i) {
        schemas.emplace(names[i], EmbeddedSchema{data[i], compressedSizes[i], uncompressedSizes[i]});
    }
}

bool BaseResolverService::getRootSchemaName(std::string& name) const { return copyName(rootSchemaName, name); }

bool BaseResolverService::getSecondSchemaName(std::string& name) const { return copyName(secondSchemaName, name); }

bool BaseResolverService::getSchema(const std::string& name, const unsigned char*& data, int& uncompressedSize,
                                    int& compressedSize) const {
    // Cleared before the lookup, so a miss returns false with size 0, while data and
    // compressedSize keep the caller's values.
    uncompressedSize = 0;
    for (std::size_t i = 0; i < producerCount; ++i) {
        if (name == producers[i].name) {
            data = producers[i].produce(uncompressedSize, compressedSize);
            return true;
        }
    }
    auto it = schemas.find(name);
    if (it == schemas.end()) {
        return false;
    }
    data = it->second.data;
    uncompressedSize = it->second.uncompressedSize;
    compressedSize = it->second.compressedSize;
    return true;
}

std::string BaseResolverService::getSchemaVersion() const { return schemaVersion ? schemaVersion : "NN"; }

std::string BaseResolverService::getSchemaLocation() const { return std::string(); }

} // namespace tovi::oxa2
