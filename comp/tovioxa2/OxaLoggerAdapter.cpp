/*
 * Passes the rules runtime's messages to the host log under a fixed prefix, folding six operations
 * into four host levels, and answers the tracing query from a host setting that is read again on
 * each call.
 */
#include "comp/tovioxa2/OxaLoggerAdapter.h"

#include "comp/tovioxa2/HostLog.h"
#include "host/iface/FactoryLookup.h"
#include "host/iface/IEinstellungen.h"
#include "host/iface/IPluginLogger.h"

namespace tovi::oxa2 {

using namespace tovi::plugin2::iface;

namespace {

constexpr const char* kPrefix = "OXA  ";

EinstellungenFactory settingsFactory()
{
    // The lookup runs on the first call only. A null result is kept too, so later adapters then
    // have no settings either.
    static const EinstellungenFactory factory = getFactory<kFactoryEinstellungen>();
    return factory;
}

void write(int level, const std::string& text) { logToHost(level, std::string(kPrefix) + text); }

} // namespace

OxaLoggerAdapter::OxaLoggerAdapter(IPluginContext* context)
    : settings(settingsFactory() ? settingsFactory()(context) : nullptr)
{
}

void OxaLoggerAdapter::info(const std::string& text) { write(kLogDetail, text); }
void OxaLoggerAdapter::debug(const std::string& text) { write(kLogDetail, text); }
void OxaLoggerAdapter::trace(const std::string& text) { write(kLogRuleTrace, text); }
void OxaLoggerAdapter::warn(const std::string& text) { write(kLogInconsistency, text); }
void OxaLoggerAdapter::error(const std::string& text) { write(kLogError, text); }
void OxaLoggerAdapter::fatal(const std::string& text) { write(kLogError, text); }

bool OxaLoggerAdapter::isInfoEnabled()
{
    if (settings == nullptr) {
        return false;
    }
    bool value = false;
    // A non-zero return counts as tracing off, whatever was written to the value.
    return settings->getBool(kRegelverfolgungSetting, value) == 0 && value;
}

} // namespace tovi::oxa2
