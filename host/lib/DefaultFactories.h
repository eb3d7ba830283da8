// The default factories of the stand-in host and the process-wide objects they hand out.
#pragma once

#include "host/iface/FactoryLookup.h"
#include "host/lib/Einstellungen.h"
#include "host/lib/RecordingLogger.h"

#include <map>

namespace tovi::host {

// The settings that factory 1 hands out; the host keeps them for the whole process.
Einstellungen& hostEinstellungen();
// The logger that factory 8 hands out; the host keeps it for the whole process.
RecordingLogger& hostLogger();

// id -> factory, for ids 1, 3, 6 and 8.
const std::map<unsigned int, plugin2::iface::FactoryFunc>& defaultFactories();
// id -> a factory of the same type that returns null, for ids 1, 3, 6 and 8.
const std::map<unsigned int, plugin2::iface::FactoryFunc>& nullFactories();

} // namespace tovi::host
