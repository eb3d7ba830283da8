#include "comp/plugins/checkRavlinBereitstellung/EmbeddedSchemas.h"

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace tovi::ravlinbereitstellung {

namespace schemadata {
// Generated at build time from schemas/ (tovi_embed_compressed).
extern const unsigned char anhaenge[];
extern const std::size_t anhaengeCompressedSize;
extern const std::size_t anhaengeInflatedSize;
extern const unsigned char bereitstellung[];
extern const std::size_t bereitstellungCompressedSize;
extern const std::size_t bereitstellungInflatedSize;
extern const unsigned char root[];
extern const std::size_t rootCompressedSize;
extern const std::size_t rootInflatedSize;
} // namespace schemadata

namespace {

// The host reads the sizes as signed 32-bit numbers; a schema that does not fit fails loudly, once.
std::int32_t hostSize(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("embedded schema too large for the host");
    }
    return static_cast<std::int32_t>(size);
}

} // namespace

const EmbeddedSchemaTable& embeddedSchemas() {
    using namespace schemadata;
    static const EmbeddedSchemaTable table = {
        {anhaenge, bereitstellung, root, nullptr},
        {"Anhaenge-simple-4.xsd", "RavlinBereitstellung_4_2_5.xsd", kRootSchemaName, nullptr},
        {hostSize(anhaengeCompressedSize), hostSize(bereitstellungCompressedSize), hostSize(rootCompressedSize), 0},
        {hostSize(anhaengeInflatedSize), hostSize(bereitstellungInflatedSize), hostSize(rootInflatedSize), 0},
    };
    return table;
}

} // namespace tovi::ravlinbereitstellung
