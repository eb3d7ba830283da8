// The data-processing getters, one per registration key: the procedure's service over the key's list, with
// the default receiver "CS" of kind "L".
#include "comp/plugins/checkRavlinBereitstellung/BuiltInPrintTemplate.h"
#include "comp/plugins/checkRavlinBereitstellung/ConfigurationLists.h"
#include "comp/plugins/checkRavlinBereitstellung/PluginExport.h"
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungProcessingService.h"
#include "comp/plugins/checkRavlinBereitstellung/RegistrationKeys.h"

#include <cstdint>

using namespace tovi;
using namespace tovi::ravlinbereitstellung;

namespace {

// Builds a new service on every call and returns it as a raw pointer that this module does not
// keep. The template pointer and its two sizes describe the same compressed block, so they have to
// come from the same template.
plugin2::iface::IRavlinDataProcessingService* makeService(plugin2::iface::IPluginContext* context, const char* key,
                                                          const oxa2::ConfigurationList& list)
{
    // Both receiver arguments are strings, so a swap would still compile: "L" fills
    // defaultEmpfaengerId and "CS" fills defaultEmpfaenger.
    return new RavlinBereitstellungProcessingService(
        key, list, context, "L", "CS", printtemplate::uebertragungsprotokoll,
        static_cast<std::int32_t>(printtemplate::uebertragungsprotokollCompressedSize),
        static_cast<std::int32_t>(printtemplate::uebertragungsprotokollInflatedSize));
}

} // namespace

// The function name has to equal kGetterDataProcessingBescheidMitteilung letter for letter,
// because the registration passes the getter to the host as text.
TOVI_PLUGIN_EXPORT plugin2::iface::IRavlinDataProcessingService*
tovi_plugin_get_ravlindataprocessing_service_bescheid_mitteilung(plugin2::iface::IPluginContext* context)
{
    return makeService(context, kKeyBescheidMitteilung, configurationBescheidMitteilung());
}

TOVI_PLUGIN_EXPORT plugin2::iface::IRavlinDataProcessingService*
tovi_plugin_get_ravlindataprocessing_service_antwort(plugin2::iface::IPluginContext* context)
{
    // Here the key is itself the data type, so checkDatenart lets only "UZAntwort" through this
    // service.
    return makeService(context, kKeyAntwort, configurationAntwort());
}

TOVI_PLUGIN_EXPORT plugin2::iface::IRavlinDataProcessingService*
tovi_plugin_get_ravlindataprocessing_service_kurzmitteilung(plugin2::iface::IPluginContext* context)
{
    return makeService(context, kKeyKurzmitteilung, configurationKurzmitteilung());
}
