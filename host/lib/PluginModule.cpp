/*
 * Wraps a dlopen handle whose lifetime is that of the object.
 */
#include "host/lib/PluginModule.h"

#include <dlfcn.h>

namespace tovi::host {

PluginModule::PluginModule(const std::string& path) : path(path), handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) {
        const char* reason = dlerror();
        throw PluginLoadError("cannot load plug-in " + path + ": " + (reason ? reason : "unknown error"));
    }
}

// The handle is never null here, because a constructor that throws leaves no object to destroy.
PluginModule::~PluginModule() { dlclose(handle); }

void* PluginModule::findSymbol(const std::string& name) const { return dlsym(handle, name.c_str()); }

} // namespace tovi::host
