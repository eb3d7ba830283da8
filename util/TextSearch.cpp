#include "util/TextSearch.h"

#include "util/CodePointSet.h"
#include "util/TextCut.h"

#include <algorithm>
#include <climits>

namespace tovi::util {

namespace {

// Start of the first (or, with `last`, the last) code point at or after `from` for which
// membership in `set` equals `member`, walking forwards.
std::size_t searchForwards(const std::string& text, const CodePointSet& set, std::size_t from, bool member, bool last)
{
    std::size_t found = kNoPosition;
    std::size_t position = from;
    while (position < text.size()) {
        const std::size_t start = position;
        if (set.contains(readCodePoint(position, text)) == member) {
            found = start;
            if (!last) {
                break;
            }
        }
    }
    return found;
}

// As searchForwards for the last code point, walking backwards from the end. The forward walk
// starts a code point at every ASCII and lead byte, so code points read backwards that are
// readable and end where the one after them begins are the forward walk's own; at the first
// one that is not, the forward walk decides.
std::size_t searchLast(const std::string& text, const CodePointSet& set, std::size_t from, bool member)
{
    std::size_t end = text.size();
    while (end > from) {
        const std::size_t start = previousCodePointPosition(end, text);
        std::size_t after = start;
        const CodePoint codePoint = readCodePoint(after, text);
        if (start < from || codePoint == kInvalidCodePoint || after != end) {
            return searchForwards(text, set, from, member, true);
        }
        if (set.contains(codePoint) == member) {
            return start;
        }
        end = start;
    }
    return kNoPosition;
}

} // namespace

std::size_t findFirstOf(const std::string& text, const std::string& set, std::size_t from)
{
    const CodePointSet codePoints(set);
    if (!codePoints.isValid() || codePoints.isEmpty()) {
        return kNoPosition;
    }
    return searchForwards(text, codePoints, from, true, false);
}

std::size_t findFirstNotOf(const std::string& text, const std::string& set, std::size_t from)
{
    const CodePointSet codePoints(set);
    if (!codePoints.isValid()) {
        return kNoPosition;
    }
    return codePoints.isEmpty() ? 0 : searchForwards(text, codePoints, from, false, false);
}

std::size_t findLastOf(const std::string& text, const std::string& set, std::size_t from)
{
    const CodePointSet codePoints(set);
    if (!codePoints.isValid()) {
        return kNoPosition;
    }
    return codePoints.isEmpty() ? 0 : searchLast(text, codePoints, from, true);
}

std::size_t findLastNotOf(const std::string& text, const std::string& set, std::size_t from)
{
    const CodePointSet codePoints(set);
    if (!codePoints.isValid()) {
        return kNoPosition;
    }
    // No code point is in an empty set, so the last one of the whole text qualifies; finding it
    // by the same walk keeps it a code point start in text that is not valid UTF-8.
    return searchLast(text, codePoints, codePoints.isEmpty() ? 0 : from, false);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

bool endsWithOccurrence(const std::string& text, const std::string& part)
{
    if (part.size() >= text.size()) {
        return false;
    }
    if (part.empty()) {
        return true;
    }
    std::size_t lastEnd = kNoPosition;
    for (std::size_t found = text.find(part); found != std::string::npos; found = text.find(part, lastEnd)) {
        lastEnd = found + part.size();
    }
    return lastEnd == text.size();
}

std::size_t findLast(const std::string& text, const std::string& part)
{
    return text.rfind(part);
}

std::size_t findInPrefix(const std::string& text, const std::string& part, unsigned n)
{
    if (part.empty()) {
        return 0;
    }
    if (text.empty() || n == 0) {
        return kNoPosition;
    }
    return left(text, n).find(part);
}

int countChar(const std::string& text, const char* c)
{
    if (c == nullptr) {
        return 0;
    }
    // A text beyond 2 GiB reports the largest count, never a negative one.
    const auto count = std::count(text.begin(), text.end(), *c);
    return count < INT_MAX ? static_cast<int>(count) : INT_MAX;
}

} // namespace tovi::util
