// Text helper of the print framework.
#pragma once

#include "host/print/Print2Api.h"

#include <string>
#include <vector>

namespace tovi::print2 {

// Replaces `pieces` with the parts of `text` between the occurrences of `separator`; empty parts
// stay, the empty text gives no part, an empty separator the whole text.
//   PrintUtil_splitStringX("a,,b", ",", out)  ->  {"a", "", "b"}
TOVI_PRINT2_API void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                                            std::vector<std::string>& pieces);

} // namespace tovi::print2
