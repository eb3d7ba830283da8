// The schema-resolver and select-list getters: the same services for every registration key.
#include "comp/plugins/checkRavlinBereitstellung/EmbeddedSchemas.h"
#include "comp/plugins/checkRavlinBereitstellung/PluginExport.h"
#include "comp/tovioxa2/BaseResolverService.h"
#include "comp/tovioxa2/SelectEmptyListService.h"

#include <memory>

using namespace tovi;
using namespace tovi::ravlinbereitstellung;

// Registered under all three keys, so nothing in here may depend on the data type.
TOVI_PLUGIN_EXPORT plugin2::iface::ISchemaResolverService* tovi_plugin_get_schema_resolver_service(
    plugin2::iface::IPluginContext* context) {
    // Held by a unique_ptr because embeddedSchemas can throw on an oversized schema; the service
    // is then freed.
    auto service = std::make_unique<oxa2::BaseResolverService>(context, kRootSchemaName, nullptr, kSchemaVersion);
    const EmbeddedSchemaTable& schemas = embeddedSchemas();
    // Entry i of each array describes the same schema, and the null data pointer ends the walk.
    service->registerSchemas(schemas.data.data(), schemas.names.data(), schemas.compressedSizes.data(),
                             schemas.uncompressedSizes.data());
    // From here on the caller holds the only pointer.
    return service.release();
}

TOVI_PLUGIN_EXPORT plugin2::iface::ISelectListService* tovi_plugin_get_selectlist_service(
    plugin2::iface::IPluginContext* context) {
    return new oxa2::SelectEmptyListService(context);
}
