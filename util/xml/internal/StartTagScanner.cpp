#include "util/xml/internal/StartTagScanner.h"

#include "util/ToString.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tovi::util::xml::internal {

namespace {

// What may follow "<!".
constexpr const char* kCommentOpening = "--";
constexpr const char* kCDataOpening = "[CDATA[";
constexpr const char* kDoctypeOpening = "DOCTYPE";

const char* bangOpeningFor(char first)
{
    switch (first) {
    case '-':
        return kCommentOpening;
    case '[':
        return kCDataOpening;
    case 'D':
        return kDoctypeOpening;
    default:
        return nullptr;
    }
}

const char* find(const char* data, std::size_t pos, std::size_t length, char c)
{
    return static_cast<const char*>(std::memchr(data + pos, c, length - pos));
}

} // namespace

std::size_t StartTagScanner::scan(const char* data, std::size_t length)
{
    if (hasViolation())
        return 0;
    std::size_t pos = 0;
    while (pos < length && !hasViolation())
        pos = step(data, pos, length);
    offset += pos;
    return pos;
}

std::optional<TagBounds> StartTagScanner::takeTag(bool closes)
{
    if (tags.empty() || tags.front().closes != closes)
        return std::nullopt;
    const TagBounds tag = tags.front();
    tags.pop_front();
    return tag;
}

std::size_t StartTagScanner::refuse(std::size_t pos, std::string text)
{
    violation = std::move(text);
    return pos;
}

std::size_t StartTagScanner::step(const char* data, std::size_t pos, std::size_t length)
{
    switch (state) {
    case State::Text: {
        const char* open = find(data, pos, length, '<');
        if (open == nullptr)
            return length;
        state = State::Open;
        tagBegin = offset + static_cast<std::size_t>(open - data);
        return static_cast<std::size_t>(open - data) + 1;
    }
    case State::Open:
        if (data[pos] == '!') {
            state = State::Bang;
            bangMatched = 0;
            return pos + 1;
        }
        if (data[pos] == '?') {
            state = State::ProcessingInstruction;
            run = 0;
            return pos + 1;
        }
        if (data[pos] == '/') {
            state = State::EndTag;
            return pos + 1;
        }
        state = State::StartTag;
        tagBytes = 1;
        attributes = 0;
        slash = false;
        return pos;
    case State::Bang: {
        // The first byte after "<!" picks the opening it may be; a byte that breaks it makes a declaration.
        if (bangMatched == 0)
            bangOpening = bangOpeningFor(data[pos]);
        if (bangOpening == nullptr || data[pos] != bangOpening[bangMatched]) {
            state = State::Declaration;
            quote = 0;
            return pos;
        }
        if (bangOpening[++bangMatched] != '\0')
            return pos + 1;
        if (bangOpening == kDoctypeOpening)
            return refuse(pos, kDoctypeRefused);
        state = bangOpening == kCommentOpening ? State::Comment : State::CData;
        run = 0;
        return pos + 1;
    }
    case State::Comment:
        return skipTo(data, pos, length, '>', '-', 2);
    case State::CData:
        return skipTo(data, pos, length, '>', ']', 2);
    case State::ProcessingInstruction:
        return skipTo(data, pos, length, '>', '?', 1);
    case State::Declaration:
        for (; pos < length; ++pos) {
            const char c = data[pos];
            if (quote != 0) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                state = State::Text;
                return pos + 1;
            }
        }
        return length;
    case State::EndTag: {
        const char* close = find(data, pos, length, '>');
        if (close == nullptr)
            return length;
        state = State::Text;
        record(static_cast<std::size_t>(close - data) + 1, true);
        return static_cast<std::size_t>(close - data) + 1;
    }
    case State::StartTag:
        return scanStartTag(data, pos, length);
    case State::AttributeValue:
        return scanAttributeValue(data, pos, length);
    }
    return length;
}

// Skips to the `end` byte that follows `repeats` bytes `repeated` ("-->", "]]>", "?>"), carrying how
// many of them ended the previous chunk.
std::size_t StartTagScanner::skipTo(const char* data, std::size_t pos, std::size_t length, char end, char repeated,
    std::size_t repeats)
{
    while (pos < length) {
        const char* found = find(data, pos, length, end);
        const std::size_t stop = found == nullptr ? length : static_cast<std::size_t>(found - data);
        // The run of `repeated` bytes just before `stop`, joined to the carried one when it reaches back to `pos`.
        std::size_t tail = 0;
        while (tail < repeats && stop - tail > pos && data[stop - tail - 1] == repeated)
            ++tail;
        run = tail == stop - pos ? std::min(repeats, run + tail) : tail;
        if (found == nullptr)
            return length;
        if (run >= repeats) {
            state = State::Text;
            return stop + 1;
        }
        run = 0;
        pos = stop + 1;
    }
    return length;
}

std::size_t StartTagScanner::scanStartTag(const char* data, std::size_t pos, std::size_t length)
{
    for (; pos < length; ++pos) {
        if (++tagBytes > kMaxStartTagBytes)
            return refuse(pos, "Ein Start-Tag der XML-Daten ist laenger als " + toString(kMaxStartTagBytes) + " Bytes");
        const char c = data[pos];
        if (c == '>') {
            state = State::Text;
            record(pos + 1, false);
            if (slash)
                record(pos + 1, true);
            return pos + 1;
        }
        slash = c == '/';
        if (c == '"' || c == '\'') {
            state = State::AttributeValue;
            quote = c;
            return pos + 1;
        }
        if (c == '=' && ++attributes > kMaxAttributes)
            return refuse(pos, "Ein Start-Tag der XML-Daten hat mehr als " + toString(kMaxAttributes) + " Attribute");
    }
    return length;
}

std::size_t StartTagScanner::scanAttributeValue(const char* data, std::size_t pos, std::size_t length)
{
    const char* close = find(data, pos, length, quote);
    const std::size_t stop = close == nullptr ? length : static_cast<std::size_t>(close - data) + 1;
    const std::size_t room = kMaxStartTagBytes - tagBytes;
    if (stop - pos > room)
        return refuse(pos + room, "Ein Start-Tag der XML-Daten ist laenger als " + toString(kMaxStartTagBytes) + " Bytes");
    tagBytes += stop - pos;
    if (close != nullptr)
        state = State::StartTag;
    return stop;
}

} // namespace tovi::util::xml::internal
