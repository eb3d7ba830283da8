// Logs entry and exit of a scope at one level: "{{ Einstieg >>name<<" on construction and
// "}} Ausstieg >>name<<" on destruction, also when an exception leaves the scope.
#pragma once

#include <string>

namespace tovi::oxa2 {

class TraceScope {
public:
    TraceScope(int level, std::string name);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    int level;
    std::string name;
};

} // namespace tovi::oxa2
