// Printing the transmission report of a data set through the host's print engine: load the
// template, register the report's print classes, hand the data set a payload list with one empty
// block and run the print loop. The data set keeps the new payload list, in place of the one it
// held: a receiver transfer after a print finds no receiver record.
#pragma once

#include "comp/tovioxa2/ConfigurationList.h"

#include <cstddef>

namespace tovi::plugin2::iface {
class IDatensatz;
class IFinanzamtVerzeichnis;
class IPluginContext;
} // namespace tovi::plugin2::iface

namespace tovi::print2 {
class IPrintEngine;
class ObjectFactory;
} // namespace tovi::print2

namespace tovi::ravlinbereitstellung {

// The name of the report's only payload block.
constexpr const char* kDefaultBlockName = "DefaultDatenFuerUebertragungsprotokoll";

// One allocator per class name: "RavlinBereitstellungVorbereitung", "Bedingung_nichtFuerFABestimmt",
// "Bedingung_istVorschau".
void registerPrintClasses(tovi::print2::ObjectFactory& factory);

// 0 when the report was printed; 610001001 when the built-in template does not inflate or there
// is no engine; else the print loop's result.
int printUebertragungsprotokoll(tovi::plugin2::iface::IPluginContext* context,
                                const tovi::oxa2::ConfigurationList& configuration,
                                const unsigned char* printTemplate, std::size_t compressedSize,
                                std::size_t inflatedSize, tovi::plugin2::iface::IDatensatz& datensatz,
                                tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis,
                                tovi::print2::IPrintEngine* engine);

} // namespace tovi::ravlinbereitstellung
