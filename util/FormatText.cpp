/*
 * Formats in two passes, the first measuring and the second writing into a buffer cut to the
 * limit.
 */
#include "util/FormatText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace tovi::util {

std::string formatText(int maxLength, const char* format, ...)
{
    if (format == nullptr || maxLength < 1) {
        return std::string();
    }
    std::va_list args;
    va_start(args, format);
    std::va_list measure;
    // A pass uses up its argument list, so the measuring one gets a copy.
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string result;
    if (needed > 0) {
        // Only as much room as the cut result needs, however large maxLength is.
        const int length = std::min(needed, maxLength);
        // One extra byte for the terminator: needed 7 and maxLength 5 give a buffer of 6, then a
        // text of 5.
        result.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(result.data(), result.size(), format, args);
        result.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return result;
}

} // namespace tovi::util
