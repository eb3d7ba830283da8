// The host's side of one loaded plug-in: the module, its initialisation with a recording registry, and
// services built through the getters it registered. Services must be destroyed before the session, which
// unloads the module.
//
//   PluginSession session(path);
//   session.initialize();
//   auto info = session.createService<IProcessingInfoService>(*session.getRegistry().find(4, "UZAntwort"));
#pragma once

#include "host/iface/PluginExports.h"
#include "host/lib/PluginContext.h"
#include "host/lib/PluginModule.h"
#include "host/lib/PluginRegistry.h"

#include <list>
#include <memory>
#include <stdexcept>
#include <string>

namespace tovi::host {

class PluginSession {
public:
    // Loads the module; PluginLoadError when that fails.
    explicit PluginSession(const std::string& pluginPath);

    // Calls the initialisation export with the session's registry; PluginLoadError when the export is missing
    // or reports failure.
    void initialize();
    // The plug-in types from tovi_plugin_get_types.
    std::list<int> getTypes() const;

    const PluginRegistry& getRegistry() const { return registry; }
    const PluginModule& getModule() const { return module; }

    // Calls the registration's getter with a new context, which the service then owns. PluginLoadError when
    // the getter is missing, std::runtime_error when it returns null.
    template <class Service>
    std::unique_ptr<Service> createService(const Registration& registration) const {
        auto getter = module.function<plugin2::iface::ServiceGetterFunc<Service>>(registration.getterName);
        auto context = std::make_unique<PluginContext>();
        Service* service = getter(context.get());
        if (!service) {
            throw std::runtime_error(registration.getterName + " returned no service");
        }
        context.release();
        return std::unique_ptr<Service>(service);
    }

private:
    PluginModule module;
    PluginRegistry registry;
};

} // namespace tovi::host
