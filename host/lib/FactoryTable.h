// Which factory getFactoryFuncById hands out under each id. Starts with the default factories
// (1 settings, 3 file-system object, 6 public-key checker, 8 logger); tests and tovi-host change it per id.
#pragma once

#include "host/iface/FactoryLookup.h"

namespace tovi::host {

// Hands out `factory` under `id` from now on.
void setFactory(unsigned int id, plugin2::iface::FactoryFunc factory);

// A factory in the untyped form the host hands out.
template <unsigned int Id>
plugin2::iface::FactoryFunc toFactoryFunc(typename plugin2::iface::FactoryType<Id>::Func factory) {
    return reinterpret_cast<plugin2::iface::FactoryFunc>(factory);
}

// The typed form: setFactory<kFactoryPublicKeyChecker>(makeRejectingChecker);
template <unsigned int Id>
void setFactory(typename plugin2::iface::FactoryType<Id>::Func factory) {
    setFactory(Id, toFactoryFunc<Id>(factory));
}
// The host offers no factory under `id`.
void removeFactory(unsigned int id);
// The factory under `id` exists but returns null. Only for the ids 1, 3, 6 and 8 (std::invalid_argument else).
void setNullFactory(unsigned int id);
// Back to the default factories.
void restoreDefaultFactories();

} // namespace tovi::host
