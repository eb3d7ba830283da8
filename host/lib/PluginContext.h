// The host's context of one service. It can report its own deletion, so that tests see who deletes it.
#pragma once

#include "host/iface/IPluginContext.h"

#include <functional>
#include <utility>

namespace tovi::host {

class PluginContext : public plugin2::iface::IPluginContext {
public:
    PluginContext() = default;
    // `onDelete` runs once, in the destructor.
    explicit PluginContext(std::function<void()> onDelete) : onDelete(std::move(onDelete)) {}
    PluginContext(const PluginContext&) = delete;
    PluginContext& operator=(const PluginContext&) = delete;
    ~PluginContext() override {
        if (onDelete) {
            onDelete();
        }
    }

private:
    std::function<void()> onDelete;
};

} // namespace tovi::host
