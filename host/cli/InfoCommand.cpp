// tovi-host info: initialises the plug-in and shows, in call order, what it declared and registered, then
// its plug-in types.
//   declareVersions "42, 1, 4, 0" "2025, 42, 1, 4" "42.0.0.0"
//   registerService 4 tovi_plugin_get_processinginformation_service_uzbescheid_uzmitteilung RavlinBereitstellung
//   pluginTypes 2
#include "host/cli/Command.h"

#include <map>

namespace tovi::host::cli {

int runInfo(CommandContext& context) {
    context.session.initialize();
    const PluginRegistry& registry = context.session.getRegistry();

    std::map<int, std::string> linesByCall;
    for (const VersionDeclaration& d : registry.getVersionDeclarations()) {
        linesByCall[d.call] =
            "declareVersions \"" + d.product + "\" \"" + d.file + "\" \"" + d.interfaceVersion + "\"";
    }
    for (const Registration& r : registry.getRegistrations()) {
        linesByCall[r.call] = "registerService " + std::to_string(r.kind) + " " + r.getterName + " " + r.key;
    }
    for (const auto& entry : linesByCall) {
        context.out << entry.second << '\n';
    }

    context.out << "pluginTypes";
    for (int type : context.session.getTypes()) {
        context.out << ' ' << type;
    }
    context.out << '\n';
    return 0;
}

} // namespace tovi::host::cli
