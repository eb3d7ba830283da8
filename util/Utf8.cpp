/*
 * Reads, steps over, checks and writes UTF-8 sequences of one to three bytes; a four-byte lead
 * counts as unreadable. Forward functions take the sequence length from the lead byte through
 * claimedLength, while the backward step looks for a lead byte up to three bytes back. Reading
 * moves the caller's position, by one byte after a failure, so that a loop over a text always
 * advances.
 */
#include "util/Utf8.h"

namespace tovi::util {

namespace {

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

bool isTwoByteLead(unsigned char b)
{
    return (b & 0xE0) == 0xC0;
}

bool isThreeByteLead(unsigned char b)
{
    return (b & 0xF0) == 0xE0;
}

unsigned char byteAt(const std::string& text, std::size_t position)
{
    return static_cast<unsigned char>(text[position]);
}

// The number of bytes a sequence with this lead byte claims; 1 for anything but a two- or
// three-byte lead.
std::size_t claimedLength(unsigned char lead)
{
    if (isTwoByteLead(lead)) {
        return 2;
    }
    return isThreeByteLead(lead) ? 3 : 1;
}

} // namespace

CodePoint detail::readCodePointBeyondAscii(std::size_t& position, const std::string& text)
{
    if (position >= text.size()) {
        // kNoPosition is the largest std::size_t, so loops that run while position is below the
        // size end here.
        position = kNoPosition;
        return kInvalidCodePoint;
    }
    const unsigned char lead = byteAt(text, position);
    const std::size_t length = claimedLength(lead);
    // ASCII never comes here, so a lead claiming one byte is a stray continuation or a 4-byte lead.
    if (length == 1 || text.size() - position < length) {
        ++position;
        return kInvalidCodePoint;
    }
    // The lead byte holds the top 5 or 4 bits, and each continuation byte adds 6. C3 A4 gives 3,
    // then 3 * 64 + 0x24 = 0xE4.
    unsigned value = lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(text, position + i);
        if (!isContinuation(next)) {
            ++position;
            return kInvalidCodePoint;
        }
        value = (value << 6) | (next & 0x3F);
    }
    position += length;
    return static_cast<CodePoint>(value);
}

std::size_t nextCodePointPosition(std::size_t position, const std::string& text)
{
    if (position >= text.size()) {
        return kNoPosition;
    }
    const std::size_t next = position + claimedLength(byteAt(text, position));
    // Goes by the lead byte alone; a sequence cut off by the end of the text is limited to the
    // size.
    return next < text.size() ? next : text.size();
}

// Guesses the start from the lead bytes without checking what lies between. A caller that needs
// certainty, such as searchLast, reads forwards from the result and compares the end. For "a€" and
// position 4, byte 1 is a three-byte lead, so the result is 1.
std::size_t previousCodePointPosition(std::size_t position, const std::string& text)
{
    if (position > text.size()) {
        position = text.size();
    }
    if (position == 0) {
        return kNoPosition;
    }
    if (position == 1 || byteAt(text, position - 1) < 0x80) {
        return position - 1;
    }
    if (isTwoByteLead(byteAt(text, position - 2))) {
        return position - 2;
    }
    // Without this check, position - 3 would wrap around below zero.
    if (position == 2) {
        return position - 1;
    }
    if (isThreeByteLead(byteAt(text, position - 3))) {
        return position - 3;
    }
    return position - 1;
}

std::size_t lengthInCodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        if (readCodePoint(position, text) == kInvalidCodePoint) {
            // One unreadable byte makes the whole result the byte count: C3 A4 FF gives 3, not 2.
            return text.size();
        }
    }
    return count;
}

bool isValidUtf8(const std::string& text)
{
    std::size_t position = 0;
    return isValidUtf8(text, position);
}

bool isValidUtf8(const std::string& text, std::size_t& position)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byteAt(text, i);
        const std::size_t length = claimedLength(lead);
        if (length == 1 && lead >= 0x80) {
            position = i;
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size()) {
                // A sequence cut off by the end reports the last byte present: E2 82 alone gives
                // 1. A wrong continuation byte is reported at its own place instead.
                position = text.size() - 1;
                return false;
            }
            if (!isContinuation(byteAt(text, i + k))) {
                position = i + k;
                return false;
            }
        }
        i += length;
    }
    position = kNoPosition;
    return true;
}

// The reverse of reading: 7 bits fit one byte, 11 bits two and 16 bits three. 0x20AC becomes E2 82
// AC.
void appendUtf8(std::string& text, CodePoint codePoint)
{
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string toUtf8(CodePoint codePoint)
{
    std::string bytes;
    appendUtf8(bytes, codePoint);
    return bytes;
}

void writeUtf8(std::ostream& out, CodePoint codePoint)
{
    out << toUtf8(codePoint);
}

} // namespace tovi::util
