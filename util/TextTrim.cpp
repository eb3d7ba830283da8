#include "util/TextTrim.h"

#include "util/CodePointSet.h"
#include "util/TextSearch.h"
#include "util/Utf8.h"

#include <algorithm>

namespace tovi::util {

std::string trim(const std::string& text, const std::string& set)
{
    std::string result = text;
    trim(result, set);
    return result;
}

std::string trimLeft(const std::string& text, const std::string& set)
{
    std::string result = text;
    trimLeft(result, set);
    return result;
}

std::string trimRight(const std::string& text, const std::string& set)
{
    std::string result = text;
    trimRight(result, set);
    return result;
}

void trim(std::string& text, const std::string& set)
{
    trimLeft(text, set);
    trimRight(text, set);
}

// A set that is not valid UTF-8 is a caller's mistake: it removes nothing rather than the whole text.
void trimLeft(std::string& text, const std::string& set)
{
    if (!CodePointSet(set).isValid()) {
        return;
    }
    text.erase(0, std::min(findFirstNotOf(text, set, 0), text.size()));
}

void trimRight(std::string& text, const std::string& set)
{
    if (!CodePointSet(set).isValid()) {
        return;
    }
    std::size_t end = findLastNotOf(text, set, 0);
    if (end == kNoPosition) {
        text.clear();
        return;
    }
    // Step over the code point as the reader does, so an unreadable byte ends the kept text.
    readCodePoint(end, text);
    text.resize(end);
}

} // namespace tovi::util
