/*
 * Supplies the table that tovi_plugin2_initialize walks to register the services, row by row in
 * this order. Processing information and data processing have a getter of their own per key, while
 * the schema resolver and the select list repeat one getter under all three keys.
 */
#include "comp/plugins/checkRavlinBereitstellung/Registrations.h"

#include "comp/plugins/checkRavlinBereitstellung/RegistrationKeys.h"
#include "host/iface/IPluginRegistry.h"

namespace tovi::ravlinbereitstellung {

using namespace plugin2::iface;

const std::array<ServiceRegistration, 12>& serviceRegistrations() {
    // The size is part of the type: a thirteenth row does not compile, but a forgotten one does
    // and leaves a row with null names.
    static constexpr std::array<ServiceRegistration, 12> registrations = {{
        {kProcessingInfoService, kGetterProcessingInfoBescheidMitteilung, kKeyBescheidMitteilung},
        {kSchemaResolverService, kGetterSchemaResolver, kKeyBescheidMitteilung},
        {kDataProcessingService, kGetterDataProcessingBescheidMitteilung, kKeyBescheidMitteilung},
        {kSelectListService, kGetterSelectList, kKeyBescheidMitteilung},
        {kProcessingInfoService, kGetterProcessingInfoAntwort, kKeyAntwort},
        {kSchemaResolverService, kGetterSchemaResolver, kKeyAntwort},
        {kDataProcessingService, kGetterDataProcessingAntwort, kKeyAntwort},
        {kSelectListService, kGetterSelectList, kKeyAntwort},
        {kProcessingInfoService, kGetterProcessingInfoKurzmitteilung, kKeyKurzmitteilung},
        {kSchemaResolverService, kGetterSchemaResolver, kKeyKurzmitteilung},
        {kDataProcessingService, kGetterDataProcessingKurzmitteilung, kKeyKurzmitteilung},
        {kSelectListService, kGetterSelectList, kKeyKurzmitteilung},
    }};
    return registrations;
}

} // namespace tovi::ravlinbereitstellung
