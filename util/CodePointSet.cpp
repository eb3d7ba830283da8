#include "util/CodePointSet.h"

#include <algorithm>

namespace tovi::util {

CodePointSet::CodePointSet(const std::string& set) : valid(isValidUtf8(set))
{
    if (!valid) {
        return;
    }
    for (std::size_t position = 0; position < set.size();) {
        codePoints.push_back(readCodePoint(position, set));
    }
}

bool CodePointSet::contains(CodePoint codePoint) const
{
    return codePoint != kInvalidCodePoint
        && std::find(codePoints.begin(), codePoints.end(), codePoint) != codePoints.end();
}

} // namespace tovi::util
