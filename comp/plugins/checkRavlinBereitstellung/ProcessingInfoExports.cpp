// The processing-information getters, one per registration key: a service loaded with the key's list.
#include "comp/plugins/checkRavlinBereitstellung/ConfigurationLists.h"
#include "comp/plugins/checkRavlinBereitstellung/PluginExport.h"
#include "comp/tovioxa2/ProcessingInfoService.h"

#include <memory>

using namespace tovi;
using namespace tovi::ravlinbereitstellung;

namespace {

// Every pair in list order; the service keeps the first value of a key.
plugin2::iface::IProcessingInfoService* makeService(plugin2::iface::IPluginContext* context,
                                                     const oxa2::ConfigurationList& list) {
    auto service = std::make_unique<oxa2::ProcessingInfoService>(context);
    for (const auto& [key, value] : list) {
        service->setProperty(key, value);
    }
    return service.release();
}

} // namespace

TOVI_PLUGIN_EXPORT plugin2::iface::IProcessingInfoService*
tovi_plugin_get_processinginformation_service_uzbescheid_uzmitteilung(plugin2::iface::IPluginContext* context) {
    return makeService(context, configurationBescheidMitteilung());
}

TOVI_PLUGIN_EXPORT plugin2::iface::IProcessingInfoService* tovi_plugin_get_processinginformation_service_uzantwort(
    plugin2::iface::IPluginContext* context) {
    return makeService(context, configurationAntwort());
}

TOVI_PLUGIN_EXPORT plugin2::iface::IProcessingInfoService*
tovi_plugin_get_processinginformation_service_uzkurzmitteilung(plugin2::iface::IPluginContext* context) {
    return makeService(context, configurationKurzmitteilung());
}
