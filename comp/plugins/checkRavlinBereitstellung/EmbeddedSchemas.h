// The procedure's XML schemas, carried in the module zlib-compressed, as four parallel arrays ended by a
// null data pointer (the form BaseResolverService::registerSchemas walks).
#pragma once

#include <array>
#include <cstdint>

namespace tovi::ravlinbereitstellung {

constexpr const char* kRootSchemaName = "ravlin11_bereitstellung_extern.xsd";
constexpr const char* kSchemaVersion = "RavlinBereitstellung_4.2.5";

struct EmbeddedSchemaTable {
    std::array<const unsigned char*, 4> data;
    std::array<const char*, 4> names;
    std::array<std::int32_t, 4> compressedSizes;
    std::array<std::int32_t, 4> uncompressedSizes;
};

// "Anhaenge-simple-4.xsd", "RavlinBereitstellung_4_2_5.xsd", "ravlin11_bereitstellung_extern.xsd", then null.
const EmbeddedSchemaTable& embeddedSchemas();

} // namespace tovi::ravlinbereitstellung
