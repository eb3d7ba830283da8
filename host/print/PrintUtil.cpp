/*
 * Cuts a text into parts in a single pass from left to right.
 */
#include "host/print/PrintUtil.h"

namespace tovi::print2 {

void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                            std::vector<std::string>& pieces)
{
    pieces.clear();
    if (text.empty()) {
        return;
    }
    // find() matches an empty separator without moving on, so the loop below would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return;
    }
    std::string::size_type start = 0;
    for (auto found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest after the last separator: "a," ends with an empty part.
    pieces.push_back(text.substr(start));
}

} // namespace tovi::print2
