/*
 * Asks for the host's logger on each call and keeps no pointer to it between calls.
 */
#include "comp/tovioxa2/HostLog.h"

#include "host/iface/FactoryLookup.h"
#include "host/iface/IPluginLogger.h"

namespace tovi::oxa2 {

void logToHost(int level, const std::string& text)
{
    if (auto* logger = tovi::plugin2::iface::getPluginLogger()) {
        logger->log(level, text);
    }
}

} // namespace tovi::oxa2
