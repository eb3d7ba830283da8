/*
 * Gives range-checked access to the payload blocks that the list owns and writes them to the host
 * log, leaving the values to each block's own dump.
 */
#include "comp/tovioxa2/OXANutzdatenListe.h"

#include "host/iface/FactoryLookup.h"
#include "host/iface/IPluginLogger.h"

#include <stdexcept>
#include <string>

namespace tovi::oxa2 {

using tovi::plugin2::iface::kLogDetail;
using tovi::plugin2::iface::kLogProgress;

OXADaten& OXANutzdatenListe::at(std::size_t position) const
{
    if (position >= bloecke.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    // The list keeps ownership; growing it moves only the pointers, so the reference outlasts a
    // later add.
    return *bloecke[position];
}

void OXANutzdatenListe::dump() const
{
    auto* logger = tovi::plugin2::iface::getPluginLogger();
    if (logger == nullptr) {
        return;
    }
    logger->log(kLogProgress,
                "OXANutzdatenListe  Nutzdatenliste mit " + std::to_string(bloecke.size()) + " Nutzdatensaetzen");
    if (!logger->isEnabled(kLogDetail)) {
        return;
    }
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        // Numbered from 1 for the reader, whereas at counts from 0.
        logger->log(kLogDetail, "OXANutzdatenListe  - " + std::to_string(i + 1) + ". Nutzdatensatz:");
        bloecke[i]->dump();
    }
}

} // namespace tovi::oxa2
