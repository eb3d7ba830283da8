// The lines the stand-in host's logger recorded, each as "<level> <text>", taken and forgotten.
#pragma once

#include "host/lib/DefaultFactories.h"

#include <sstream>
#include <string>
#include <vector>

namespace tovi::testing {

inline std::vector<std::string> takeHostLogLines()
{
    std::vector<std::string> lines;
    for (const host::LogEntry& entry : host::hostLogger().entries()) {
        std::ostringstream line;
        line << entry;
        lines.push_back(line.str());
    }
    host::hostLogger().clear();
    return lines;
}

} // namespace tovi::testing
