// A logger that writes nothing: every query answers false. For checks the runtime runs on its own.
#pragma once

#include "rules/eval/data/ILogger.h"

#include <string>

namespace ravlinrules_52_0 {

class LoggerImpl : public ILogger {
public:
    void info(const std::string&) override {}
    void debug(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}

    bool isInfoEnabled() override { return false; }
    bool isDebugEnabled() override { return false; }
    bool isTraceEnabled() override { return false; }
    bool isWarnEnabled() override { return false; }
    bool isErrorEnabled() override { return false; }
    bool isFatalEnabled() override { return false; }
};

} // namespace ravlinrules_52_0
