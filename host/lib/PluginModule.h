// A plug-in module loaded with dlopen, and its exports found by name.
//
//   PluginModule module("build/.../checkRavlinBereitstellung.so");
//   auto init = module.function<InitializeFunc>("tovi_plugin2_initialize");
#pragma once

#include <stdexcept>
#include <string>

namespace tovi::host {

// The module cannot be loaded, or lacks an export.
class PluginLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PluginModule {
public:
    // Loads the module now, resolving every symbol (RTLD_NOW); PluginLoadError when that fails.
    explicit PluginModule(const std::string& path);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    // The address of the export `name`, or null when the module has none.
    void* findSymbol(const std::string& name) const;

    // The export `name` as a function of type F; PluginLoadError when the module has none.
    template <class F>
    F function(const std::string& name) const {
        void* symbol = findSymbol(name);
        if (!symbol) {
            throw PluginLoadError("plug-in has no export " + name);
        }
        return reinterpret_cast<F>(symbol);
    }

    const std::string& getPath() const { return path; }

private:
    std::string path;
    void* handle;
};

} // namespace tovi::host
