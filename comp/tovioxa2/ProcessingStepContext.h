// What a processing step may use of its surroundings: the service's host context and the tax-office
// directory of the call. Neither is owned.
#pragma once

namespace tovi::plugin2::iface {
class IFinanzamtVerzeichnis;
class IPluginContext;
} // namespace tovi::plugin2::iface

namespace tovi::oxa2 {

class ProcessingStepContext {
public:
    ProcessingStepContext(tovi::plugin2::iface::IPluginContext* context,
                          tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis)
        : context(context), verzeichnis(verzeichnis)
    {
    }

    tovi::plugin2::iface::IPluginContext* getPluginContext() const { return context; }
    tovi::plugin2::iface::IFinanzamtVerzeichnis* getFinanzamtVerzeichnis() const { return verzeichnis; }

private:
    tovi::plugin2::iface::IPluginContext* context;
    tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis;
};

} // namespace tovi::oxa2
