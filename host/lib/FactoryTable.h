// Which factory getFactoryFuncById hands out under each id. Starts with the default factories
// (1 settings, 3 file-system object, 6 public-key checker, 8 logger); tests and tovi-host change it per id.
#pragma once

#include "host/iface/FactoryLookup.h"

namespace tovi::host {

// Hands out `factory` under `id` from now on.
void setFactory(unsigned int id, plugin2::iface::FactoryFunc factory);
// The host offers no factory under `id`.
void removeFactory(unsigned int id);
// The factory under `id` exists but returns null. Only for the ids 1, 3, 6 and 8 (std::invalid_argument else).
void setNullFactory(unsigned int id);
// Back to the default factories.
void restoreDefaultFactories();

} // namespace tovi::host
