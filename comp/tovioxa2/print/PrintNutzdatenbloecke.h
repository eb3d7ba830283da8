// The print loop: hands each payload block of the data set, seen through a PrintDaten view, to
// the host's print engine, and stops at the first block that fails.
#pragma once

#include "comp/tovioxa2/ConfigurationList.h"
#include "comp/tovioxa2/print/IMetaInformationProvider.h"

#include <string>

namespace tovi::plugin2::iface {
class IDatensatz;
class IFinanzamtVerzeichnis;
class IPluginContext;
} // namespace tovi::plugin2::iface

namespace tovi::print2 {
class IPrintEngine;
class ObjectFactory;
} // namespace tovi::print2

namespace tovi::oxa2 {

// 0 when every block was printed; 610001001 when the data set holds no payload list or a
// std::exception arose while a block was rendered; else the engine's error number. With
// `nurErster` only the first block is printed.
int printNutzdatenbloecke(plugin2::iface::IPluginContext* context, plugin2::iface::IDatensatz& datensatz,
                          print2::IPrintEngine& engine, const print2::ObjectFactory& factory,
                          plugin2::iface::IFinanzamtVerzeichnis* verzeichnis, const ConfigurationList& configuration,
                          const std::string& printTemplate, const IMetaInformationProvider* provider, bool nurErster,
                          int extra);

} // namespace tovi::oxa2
