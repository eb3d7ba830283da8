/*
 * Fills a set from a UTF-8 text and looks code points up in it, ASCII ones in a bitset, others by
 * linear search.
 */
#include "util/CodePointSet.h"

#include <algorithm>

namespace tovi::util {

CodePointSet::CodePointSet(const std::string& set) : valid(isValidUtf8(set))
{
    // isEmpty() is true here as well, so only isValid() tells the cases apart.
    if (!valid) {
        return;
    }
    for (std::size_t position = 0; position < set.size();) {
        const CodePoint codePoint = readCodePoint(position, set);
        if (codePoint < 0x80) {
            ascii.set(codePoint);
        } else {
            nonAscii.push_back(codePoint);
        }
        empty = false;
    }
}

bool CodePointSet::containsNonAscii(CodePoint codePoint) const
{
    return codePoint != kInvalidCodePoint && std::find(nonAscii.begin(), nonAscii.end(), codePoint) != nonAscii.end();
}

} // namespace tovi::util
