// The host's context of one service: opaque to the plug-in, handed on to the host's factories.
// The service that receives it owns it and deletes it through the virtual destructor.
#pragma once

namespace tovi::plugin2::iface {

class IPluginContext {
public:
    virtual ~IPluginContext() = default;
};

} // namespace tovi::plugin2::iface
