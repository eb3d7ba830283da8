// What the runtime's code logs through: rule-tracing and timing messages on top of an ILogger, and plain
// forwarding of everything else. Tracing is on when the ILogger's isTraceEnabled answers true; without it
// the tracing and timing operations build no text and read no clock.
//
// The messages of regelNichtAusgewertet and regelFeuert need tracing on but go out through debug; those of
// regelWirdGeprueft, logDauer and logDauerMitIndex go out through trace.
//
//   logDauerMitIndex("Pruefung", 3, start) -> trace("Pruefung(3): 42 microsec")
#pragma once

#include "rules/eval/data/ILogger.h"

#include <chrono>
#include <string>

namespace ravlinrules_52_0 {

class IDaten;
class IIdentifier;

class ValidationLogger {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // `logger` is not owned and must outlive this object and its copies, which share it.
    explicit ValidationLogger(ILogger& logger) : logger(&logger) {}
    ValidationLogger(const ValidationLogger&) = default;
    ValidationLogger& operator=(const ValidationLogger&) = default;
    virtual ~ValidationLogger() = default;

    // debug("Regel <regel> wird nicht ausgewertet. <grund>")
    virtual void regelNichtAusgewertet(const std::string& regel, const std::string& grund);
    // debug("Regel '<regel>' feuert fuer '<field key>'"), the key written by `daten`; an empty key when
    // `daten` is null. Returns whether tracing is on.
    virtual bool regelFeuert(const std::string& regel, const IIdentifier* identifier, const IDaten* daten);
    // trace("Regel '<regel>' wird geprueft.")
    virtual void regelWirdGeprueft(const std::string& regel);

    virtual void debug(const std::string& text) { logger->debug(text); }
    virtual void trace(const std::string& text) { logger->trace(text); }
    virtual void info(const std::string& text) { logger->info(text); }
    virtual void error(const std::string& text) { logger->error(text); }
    virtual void fatal(const std::string& text) { logger->fatal(text); }
    virtual void warn(const std::string& text) { logger->warn(text); }
    virtual bool isInfoEnabled() { return logger->isInfoEnabled(); }
    virtual bool isTraceEnabled() { return logger->isTraceEnabled(); }
    virtual bool isDebugEnabled() { return logger->isDebugEnabled(); }
    virtual bool isWarnEnabled() { return logger->isWarnEnabled(); }
    virtual bool isErrorEnabled() { return logger->isErrorEnabled(); }
    virtual bool isFatalEnabled() { return logger->isFatalEnabled(); }

    // The clock's time when tracing is on, else the zero time point.
    virtual TimePoint startZeit();
    // trace("<name>: <microseconds since start> microsec"); the microseconds are cut to the range of a
    // 32-bit signed number.
    virtual void logDauer(const std::string& name, const TimePoint& start);
    // As logDauer with "(<index>)" after the name, except for index 1.
    virtual void logDauerMitIndex(const std::string& name, int index, const TimePoint& start);

private:
    bool tracing() { return logger->isTraceEnabled(); }
    void writeDauer(const std::string& label, const TimePoint& start);

    ILogger* logger;
};

} // namespace ravlinrules_52_0
