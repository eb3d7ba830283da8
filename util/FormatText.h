// printf-style formatting into a text of bounded length.
#pragma once

#include <string>

namespace tovi::util {

// Formats with the printf rules and cuts the result to at most `maxLength` characters; the
// empty text for a null format, a format that writes nothing or fails, or a maxLength below 1.
//   formatText(5, "%d", 1234567) == "12345"
std::string formatText(int maxLength, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace tovi::util
