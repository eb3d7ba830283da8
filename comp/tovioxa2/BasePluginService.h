// The common base of every service handed to the host: it owns the host context that the getter export
// received and deletes it when the service is destroyed, after the derived class has released its members.
#pragma once

#include "host/iface/IPluginContext.h"

namespace tovi::oxa2 {

// `I` is one of the host's service interfaces; its last two operations return the context.
template <class I>
class BasePluginService : public I {
public:
    explicit BasePluginService(plugin2::iface::IPluginContext* context) : context(context) {}
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;
    ~BasePluginService() override {
        delete context;
        context = nullptr;
    }

    plugin2::iface::IPluginContext* getContext() override { return context; }
    const plugin2::iface::IPluginContext* getContext() const override { return context; }

private:
    plugin2::iface::IPluginContext* context;
};

} // namespace tovi::oxa2
