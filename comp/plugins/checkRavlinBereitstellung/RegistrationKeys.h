// The plug-in's registration keys and the names of its getter exports, as registered with the host.
// Every getter export is defined under exactly the name given here.
#pragma once

namespace tovi::ravlinbereitstellung {

// Data-type version keys: "RavlinBereitstellung" stands for the data types "UZBescheid" and "UZMitteilung".
constexpr const char* kKeyBescheidMitteilung = "RavlinBereitstellung";
constexpr const char* kKeyAntwort = "UZAntwort";
constexpr const char* kKeyKurzmitteilung = "UZKurzmitteilung";

constexpr const char* kGetterProcessingInfoBescheidMitteilung =
    "tovi_plugin_get_processinginformation_service_uzbescheid_uzmitteilung";
constexpr const char* kGetterProcessingInfoAntwort = "tovi_plugin_get_processinginformation_service_uzantwort";
constexpr const char* kGetterProcessingInfoKurzmitteilung =
    "tovi_plugin_get_processinginformation_service_uzkurzmitteilung";
constexpr const char* kGetterDataProcessingBescheidMitteilung =
    "tovi_plugin_get_ravlindataprocessing_service_bescheid_mitteilung";
constexpr const char* kGetterDataProcessingAntwort = "tovi_plugin_get_ravlindataprocessing_service_antwort";
constexpr const char* kGetterDataProcessingKurzmitteilung = "tovi_plugin_get_ravlindataprocessing_service_kurzmitteilung";
constexpr const char* kGetterSchemaResolver = "tovi_plugin_get_schema_resolver_service";
constexpr const char* kGetterSelectList = "tovi_plugin_get_selectlist_service";

} // namespace tovi::ravlinbereitstellung
