// Writing one line through the host logger (factory 8).
#pragma once

#include <string>

namespace tovi::oxa2 {

// Logs `text` at `level`; skipped when the host offers no logger factory or its factory returns none.
void logToHost(int level, const std::string& text);

} // namespace tovi::oxa2
