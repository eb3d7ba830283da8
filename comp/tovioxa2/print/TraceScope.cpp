/*
 * Writes a matching pair of log lines around a scope's lifetime.
 */
#include "comp/tovioxa2/print/TraceScope.h"

#include "comp/tovioxa2/HostLog.h"

#include <utility>

namespace tovi::oxa2 {

TraceScope::TraceScope(int level, std::string name) : level(level), name(std::move(name))
{
    // The bare name would be the parameter, already moved from.
    logToHost(this->level, "{{ Einstieg >>" + this->name + "<<");
}

TraceScope::~TraceScope()
{
    logToHost(level, "}} Ausstieg >>" + name + "<<");
}

} // namespace tovi::oxa2
