// The names and types of the functions a plug-in exports to the host (extern "C", undecorated).
// The host finds them with dlsym; a getter's name is what the plug-in registered.
#pragma once

#include <list>

namespace tovi::plugin2::iface {

class IPluginContext;
class IPluginRegistry;

// Declares the plug-in's versions and registers its services; true on success.
using InitializeFunc = bool (*)(IPluginRegistry* registry);
// Appends the plug-in's types to `types`.
using GetTypesFunc = void (*)(std::list<int>* types);
// A getter export: a new service around `context`, of the interface its registration names. The host owns
// the result, which owns the context.
template <class Service>
using ServiceGetterFunc = Service* (*)(IPluginContext* context);

constexpr const char* kInitializeExport = "tovi_plugin2_initialize";
constexpr const char* kGetTypesExport = "tovi_plugin_get_types";

} // namespace tovi::plugin2::iface
