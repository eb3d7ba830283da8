#include "util/TextCut.h"

#include "util/TextSearch.h"
#include "util/Utf8.h"

namespace tovi::util {

namespace {

std::size_t findFirst(const std::string& text, const std::string& separator)
{
    return separator.empty() ? kNoPosition : text.find(separator);
}

std::size_t findLastSeparator(const std::string& text, const std::string& separator)
{
    return separator.empty() ? kNoPosition : text.rfind(separator);
}

// The number of bytes of the first code point of a non-empty text, as the code point reader
// takes them; judged on the separator itself, so that a separator that is not valid UTF-8
// never takes bytes of the text after it.
std::size_t firstCodePointLength(const std::string& text)
{
    std::size_t position = 0;
    readCodePoint(position, text);
    return position;
}

// The byte position after the first n code points (the text's size when it has fewer).
std::size_t afterCodePoints(const std::string& text, std::size_t n)
{
    std::size_t position = 0;
    for (; n > 0 && position < text.size(); --n) {
        readCodePoint(position, text);
    }
    return position;
}

// The byte position where the last n code points begin; kNoPosition when the text has no more
// than n.
std::size_t startOfLastCodePoints(const std::string& text, std::size_t n)
{
    std::size_t position = text.size();
    for (; n > 0; --n) {
        if (position == 0) {
            return kNoPosition;
        }
        position = previousCodePointPosition(position, text);
    }
    return position;
}

} // namespace

std::string beforeFirst(const std::string& text, const std::string& separator)
{
    return text.substr(0, findFirst(text, separator));
}

std::string fromFirst(const std::string& text, const std::string& separator)
{
    const std::size_t found = findFirst(text, separator);
    return found == kNoPosition ? text : text.substr(found);
}

std::string beforeLast(const std::string& text, const std::string& separator)
{
    return text.substr(0, findLastSeparator(text, separator));
}

std::string afterLast(const std::string& text, const std::string& separator)
{
    const std::size_t found = findLastSeparator(text, separator);
    return found == kNoPosition ? text : text.substr(found + separator.size());
}

void splitAtFirst(const std::string& separator, const std::string& text, std::string& before, std::string& after)
{
    const std::size_t found = findFirst(text, separator);
    if (found == kNoPosition) {
        before = text;
        after.clear();
        return;
    }
    before = text.substr(0, found);
    after = text.substr(found + separator.size());
}

std::string left(const std::string& text, std::size_t n)
{
    return text.substr(0, afterCodePoints(text, n));
}

std::string skip(const std::string& text, std::size_t n)
{
    return text.substr(afterCodePoints(text, n));
}

std::string right(const std::string& text, std::size_t n)
{
    const std::size_t start = startOfLastCodePoints(text, n);
    return start == kNoPosition ? text : text.substr(start);
}

std::string dropRight(const std::string& text, std::size_t n)
{
    const std::size_t start = startOfLastCodePoints(text, n);
    return start == kNoPosition ? std::string() : text.substr(0, start);
}

std::string ensurePrefix(const std::string& text, const std::string& prefix)
{
    return startsWith(text, prefix) ? text : prefix + text;
}

std::string ensureSuffix(const std::string& text, const std::string& suffix)
{
    return endsWith(text, suffix) ? text : text + suffix;
}

std::string takeLeft(std::string& text, std::size_t n)
{
    const std::size_t cut = afterCodePoints(text, n);
    std::string field = text.substr(0, cut);
    text.erase(0, cut);
    return field;
}

std::string takeRight(std::string& text, std::size_t n)
{
    const std::size_t start = startOfLastCodePoints(text, n);
    std::string field;
    if (start == kNoPosition) {
        field.swap(text);
    } else {
        field = text.substr(start);
        text.resize(start);
    }
    return field;
}

std::string takeFirstField(std::string& text, const std::string& separator)
{
    const std::size_t found = findFirst(text, separator);
    std::string field;
    if (found == kNoPosition) {
        field.swap(text);
    } else {
        field = text.substr(0, found);
        text.erase(0, found + firstCodePointLength(separator));
    }
    return field;
}

std::string takeLastField(std::string& text, const std::string& separators)
{
    const std::size_t found = findLastOf(text, separators, 0);
    std::string field;
    // An empty set reports position 0 even in the empty text.
    if (found >= text.size()) {
        field.swap(text);
    } else {
        field = text.substr(nextCodePointPosition(found, text));
        text.resize(found);
    }
    return field;
}

} // namespace tovi::util
