// Variable look-up as the layout sees it: the block's scope first, then the global one.
#pragma once

#include "host/print/FormatState.h"

#include <string>

namespace tovi::print2::engine {

// True, with the value, when the block or the global scope of the state holds the variable.
bool lookupVariable(const FormatState& state, const std::string& name, std::string& value);

} // namespace tovi::print2::engine
