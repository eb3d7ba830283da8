// The exports that introduce the plug-in to the host: initialisation and the plug-in type.
#include "comp/plugins/checkRavlinBereitstellung/PluginExport.h"
#include "comp/plugins/checkRavlinBereitstellung/Registrations.h"
#include "comp/plugins/checkRavlinBereitstellung/VersionTexts.h"
#include "host/iface/IPluginRegistry.h"
#include "util/Version.h"

#include <list>
#include <string>

using namespace tovi;
using namespace tovi::ravlinbereitstellung;

namespace {

constexpr int kPluginType = 2;

} // namespace

// Declares the three versions and makes the twelve registrations; false only without a registry.
TOVI_PLUGIN_EXPORT bool tovi_plugin2_initialize(plugin2::iface::IPluginRegistry* registry) {
    if (!registry) {
        return false;
    }
    registry->declareVersions(versionBehindMarker(kProductVersionLiteral), versionBehindMarker(kFileVersionLiteral),
                              util::getMajorVersionText());
    const plugin2::iface::ServiceProperties properties;
    for (const ServiceRegistration& registration : serviceRegistrations()) {
        registry->registerService(registration.kind, registration.getterName, registration.key, properties);
    }
    return true;
}

// Appends the plug-in type 2; the list keeps what it held.
TOVI_PLUGIN_EXPORT void tovi_plugin_get_types(std::list<int>* types) {
    if (types) {
        types->push_back(kPluginType);
    }
}
