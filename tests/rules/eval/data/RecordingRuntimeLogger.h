// An ILogger for tests: records each call as "<operation> <text>" and answers each is-enabled query as set.
#pragma once

#include "rules/eval/data/ILogger.h"

#include <string>
#include <vector>

namespace ravlinrules_52_0::testing {

// Recording does not depend on the flags: a message is kept even if the flag of its level is
// false. A test can therefore tell whether the caller itself asked before logging.
class RecordingRuntimeLogger : public ILogger {
public:
    void info(const std::string& text) override { record("info", text); }
    void debug(const std::string& text) override { record("debug", text); }
    void trace(const std::string& text) override { record("trace", text); }
    void warn(const std::string& text) override { record("warn", text); }
    void error(const std::string& text) override { record("error", text); }
    void fatal(const std::string& text) override { record("fatal", text); }

    bool isInfoEnabled() override { return query("isInfoEnabled", infoOn); }
    bool isDebugEnabled() override { return query("isDebugEnabled", debugOn); }
    bool isTraceEnabled() override { return query("isTraceEnabled", traceOn); }
    bool isWarnEnabled() override { return query("isWarnEnabled", warnOn); }
    bool isErrorEnabled() override { return query("isErrorEnabled", errorOn); }
    bool isFatalEnabled() override { return query("isFatalEnabled", fatalOn); }

    // The flags are read anew at each query, so a test can switch a level on or off between two
    // calls. Until then each query answers false.
    bool infoOn = false;
    bool debugOn = false;
    bool traceOn = false;
    bool warnOn = false;
    bool errorOn = false;
    bool fatalOn = false;

    // The log calls, in order.
    std::vector<std::string> lines;
    // The is-enabled queries, in order.
    std::vector<std::string> queries;

private:
    // One space separates operation and text, so info("a") is kept as "info a". Tests compare
    // whole lines and depend on this form.
    void record(const char* operation, const std::string& text) { lines.push_back(std::string(operation) + " " + text); }
    // Queries go to a list of their own, so checks made by the caller do not disturb a comparison
    // of the log lines.
    bool query(const char* operation, bool answer)
    {
        queries.push_back(operation);
        return answer;
    }
};

} // namespace ravlinrules_52_0::testing
