#include "util/LegalText.h"

#include "util/CharacterTable.h"
#include "util/Utf8.h"

#include <climits>

namespace tovi::util {

namespace {

constexpr CodePoint kCombiningCircumflex = 0x0302;
constexpr CodePoint kCombiningCaron = 0x030C;

bool isInRestrictedSet(CodePoint codePoint)
{
    return codePoint <= kLastTableCodePoint && lookupCharacter(codePoint).inRestrictedSet == 1;
}

bool takesCircumflex(CodePoint base)
{
    switch (base) {
    case 'D': case 'L': case 'M': case 'N': case 'd': case 'l': case 'm': case 'n':
        return true;
    default:
        return false;
    }
}

// Whether `codePoint` may follow `base` in an unrestricted text. A legal combining mark counts
// as its base letter for the next code point, so `base` is updated only for other code points.
bool isLegalUnrestricted(CodePoint codePoint, CodePoint& base)
{
    if (codePoint == kCombiningCircumflex) {
        return takesCircumflex(base);
    }
    if (codePoint == kCombiningCaron) {
        return base == 'J';
    }
    base = codePoint;
    return isInCharacterTable(codePoint);
}

} // namespace

bool isLegalText(const std::string& text, bool restricted)
{
    std::size_t position = 0;
    return isLegalText(text, restricted, position);
}

bool isLegalText(const std::string& text, bool restricted, std::size_t& position)
{
    CodePoint base = kInvalidCodePoint;
    std::size_t next = 0;
    while (next < text.size()) {
        const std::size_t start = next;
        const CodePoint codePoint = readCodePoint(next, text);
        const bool legal = restricted ? isInRestrictedSet(codePoint) : isLegalUnrestricted(codePoint, base);
        if (!legal) {
            position = start;
            return false;
        }
    }
    position = kNoPosition;
    return true;
}

int firstDisallowedPosition(const std::string& text, bool allowLineBreaks)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const CodePoint codePoint = readCodePoint(position, text);
        const bool lineBreak = codePoint == '\t' || codePoint == '\n' || codePoint == '\r';
        if (!(allowLineBreaks && lineBreak) && !isInRestrictedSet(codePoint)) {
            // A text beyond 2 GiB still reports a disallowed code point, never "none".
            return position < static_cast<std::size_t>(INT_MAX) ? static_cast<int>(position) : INT_MAX;
        }
    }
    return -1;
}

} // namespace tovi::util
