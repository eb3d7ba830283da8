/*
 * Builds the German rule messages and the timing messages, testing for tracing before any text is
 * put together. A timing starts with startZeit, whose result the caller holds and passes to
 * logDauer or logDauerMitIndex; both end in writeDauer. The test asks the ILogger directly, so
 * overriding isTraceEnabled in a subclass does not switch these messages.
 */
#include "rules/eval/data/ValidationLogger.h"

#include "rules/ToString.h"
#include "rules/eval/data/IDaten.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ravlinrules_52_0 {

void ValidationLogger::regelNichtAusgewertet(const std::string& regel, const std::string& grund)
{
    if (tracing()) {
        logger->debug("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
    }
}

bool ValidationLogger::regelFeuert(const std::string& regel, const IIdentifier* identifier, const IDaten* daten)
{
    if (!tracing()) {
        return false;
    }
    const std::string key = daten ? daten->getFeldschluessel(identifier) : std::string();
    logger->debug("Regel '" + regel + "' feuert fuer '" + key + "'");
    return true;
}

void ValidationLogger::regelWirdGeprueft(const std::string& regel)
{
    if (tracing()) {
        logger->trace("Regel '" + regel + "' wird geprueft.");
    }
}

// The zero time point stands for "not measured"; if tracing is switched on before the duration is
// logged, the figure does not measure the work.
ValidationLogger::TimePoint ValidationLogger::startZeit()
{
    return tracing() ? Clock::now() : TimePoint();
}

void ValidationLogger::logDauer(const std::string& name, const TimePoint& start)
{
    if (tracing()) {
        writeDauer(name, start);
    }
}

void ValidationLogger::logDauerMitIndex(const std::string& name, int index, const TimePoint& start)
{
    if (tracing()) {
        writeDauer(index == 1 ? name : name + "(" + toString(index) + ")", start);
    }
}

// Does not test for tracing itself; its callers have done so.
void ValidationLogger::writeDauer(const std::string& label, const TimePoint& start)
{
    // A start taken while tracing was off is the zero time point, so the difference can be far beyond
    // 32 bits; it is cut to the range instead of wrapping.
    const std::int64_t nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    // Whole microseconds, the rest dropped: 42999 ns gives 42. The clamp must come before the
    // narrowing cast below: 3000 s would be 3000000000 and is written as 2147483647.
    const std::int64_t micros = std::clamp<std::int64_t>(nanos / 1000, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    logger->trace(label + ": " + toString(static_cast<int>(micros)) + " microsec");
}

} // namespace ravlinrules_52_0
