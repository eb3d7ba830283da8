// The decimal separators that the number conversions swap, and the line ends.
#pragma once

#include <string>

namespace tovi::util {

// "," and "."; built on first use, so other load-time initialisers may read them.
const std::string& decimalComma();
const std::string& decimalPoint();

constexpr const char* kLineEndCrLf = "\r\n";
constexpr const char* kLineEndLf = "\n";

} // namespace tovi::util
