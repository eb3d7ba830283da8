// One check result as ErgebnisFacade keeps it. The identifier is built from the reported identifier's path
// (not from a unique name), its indices and its USB.
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include <string>

namespace ravlinrules_52_0 {

struct Ergebnis {
    std::string errorKey;
    // 0 formal error, 1 and 2 results of rule code.
    int art;
    std::string pruefung;
    std::string text;
    RtInternalIdentifier identifier;
};

} // namespace ravlinrules_52_0
