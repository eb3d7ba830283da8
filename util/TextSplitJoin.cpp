/*
 * Cuts texts at the separators that findFirstOf reports and builds joined texts by appending the
 * items in order.
 */
#include "util/TextSplitJoin.h"

#include "util/TextSearch.h"
#include "util/Utf8.h"

namespace tovi::util {

std::vector<std::string> split(const std::string& text, const std::string& separators)
{
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t separator = findFirstOf(text, separators, begin);
        // Also taken when separators is empty or not valid UTF-8; the whole text is then the only
        // piece.
        if (separator == kNoPosition) {
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, separator - begin));
        // Reading the separator moves begin past all its bytes; after a trailing one begin equals
        // the size, and substr still gives the last, empty piece.
        begin = separator;
        readCodePoint(begin, text);
    }
}

std::string joinSet(const std::set<std::string>& items, const std::string& separator)
{
    std::string joined;
    for (const std::string& item : items) {
        joined += item;
        joined += separator;
    }
    return joined;
}

std::string joinAlternatives(const std::vector<std::string>& items)
{
    if (items.empty()) {
        return "{ leer! }";
    }
    std::string joined = items.front();
    // Stops before the last item, which " oder " introduces.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        joined += ", ";
        joined += items[i];
    }
    if (items.size() >= 2) {
        joined += " oder ";
        joined += items.back();
    }
    return joined;
}

} // namespace tovi::util
