// Names of the global variables that the print engine keeps for every print.
#pragma once

#include "host/print/Print2Api.h"

#include <string>

namespace tovi::print2 {

// The integer print mode: 0 unknown, 1 preview, 2 live, 3 debug.
TOVI_PRINT2_API const std::string& getTOVIPRINT2_CONTEXT_PRINT_MODE();

// The text subject area (Sachbereich) of the previous data item.
TOVI_PRINT2_API const std::string& getContext_KEY_LETZTER_SB();

} // namespace tovi::print2
