#include "util/TextReplace.h"

#include "util/CodePointSet.h"

#include <vector>

namespace tovi::util {

namespace {

// For each prefix length of `part`, the length of its longest proper border (Knuth-Morris-Pratt).
std::vector<std::size_t> borders(const std::string& part)
{
    std::vector<std::size_t> border(part.size() + 1, 0);
    std::size_t k = 0;
    for (std::size_t i = 1; i < part.size(); ++i) {
        while (k > 0 && part[i] != part[k]) {
            k = border[k];
        }
        if (part[i] == part[k]) {
            ++k;
        }
        border[i + 1] = k;
    }
    return border;
}

std::string pad(const std::string& text, unsigned width, CodePoint fill, bool inFront)
{
    const std::size_t length = lengthInCodePoints(text);
    if (length >= width) {
        return text;
    }
    std::string padding;
    for (std::size_t i = length; i < width; ++i) {
        appendUtf8(padding, fill);
    }
    return inFront ? padding + text : text + padding;
}

} // namespace

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty()) {
        return text;
    }
    std::string result;
    std::size_t copied = 0;
    for (std::size_t found = text.find(search); found != std::string::npos; found = text.find(search, copied)) {
        result.append(text, copied, found - copied);
        result += replacement;
        copied = found + search.size();
    }
    result.append(text, copied, std::string::npos);
    return result;
}

std::string removeAll(const std::string& text, const std::string& part)
{
    if (part.empty()) {
        return text;
    }
    // Erasing the leftmost occurrence and searching again from the start gives the same text as
    // one pass that drops `part` whenever the output ends with it: the output before an erasure
    // holds no occurrence, so the next one ends at or after the erasure. The matcher state is
    // kept per output byte so that it can be restored after a drop; this keeps hostile input linear.
    const std::vector<std::size_t> border = borders(part);
    std::string result;
    std::vector<std::size_t> states;
    result.reserve(text.size());
    states.reserve(text.size());
    for (const char c : text) {
        std::size_t state = states.empty() ? 0 : states.back();
        while (state > 0 && c != part[state]) {
            state = border[state];
        }
        if (c == part[state]) {
            ++state;
        }
        result.push_back(c);
        states.push_back(state);
        if (state == part.size()) {
            result.resize(result.size() - part.size());
            states.resize(states.size() - part.size());
        }
    }
    return result;
}

std::string removeCodePoint(const std::string& text, CodePoint codePoint)
{
    return removeAll(text, toUtf8(codePoint));
}

void removeCodePoints(std::string& text, const std::string& set)
{
    const CodePointSet codePoints(set);
    if (!codePoints.isValid() || codePoints.isEmpty()) {
        return;
    }
    std::string kept;
    kept.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        if (!codePoints.contains(readCodePoint(position, text))) {
            kept.append(text, start, position - start);
        }
    }
    text.swap(kept);
}

std::string removeCodePoints(const std::string& text, const std::string& set)
{
    std::string result = text;
    removeCodePoints(result, set);
    return result;
}

std::string padLeft(const std::string& text, unsigned width, CodePoint fill)
{
    return pad(text, width, fill, true);
}

std::string padRight(const std::string& text, unsigned width, CodePoint fill)
{
    return pad(text, width, fill, false);
}

} // namespace tovi::util
