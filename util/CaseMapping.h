// Upper and lower case by the character table, and comparison that ignores case.
//
// Only letters of the table change; ß, U+0130, U+0131 and code points above U+20AC stay as they
// are. "J" followed by a combining caron (U+030C) and "ǰ" (U+01F0) are partners:
//   toUpper("straße") == "STRAßE";  toUpper("ǰ") == "J\u030C";  toLower("J\u030C") == "ǰ"
// Bytes that do not form a readable sequence are copied unchanged.
#pragma once

#include <string>

namespace tovi::util {

std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);

// The byte-wise three-way comparison of toLower(a) and toLower(b): negative, 0 or positive.
int compareIgnoreCase(const std::string& a, const std::string& b);

} // namespace tovi::util
