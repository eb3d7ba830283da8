// The rules runtime's logging interface: every message of rule tracing and checking goes out through it.
#pragma once

#include <string>

namespace ravlinrules_52_0 {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void info(const std::string& text) = 0;
    virtual void debug(const std::string& text) = 0;
    // Rule tracing.
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;

    virtual bool isInfoEnabled() = 0;
    virtual bool isDebugEnabled() = 0;
    virtual bool isTraceEnabled() = 0;
    virtual bool isWarnEnabled() = 0;
    virtual bool isErrorEnabled() = 0;
    virtual bool isFatalEnabled() = 0;
};

} // namespace ravlinrules_52_0
