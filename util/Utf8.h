// Reading, writing, checking and measuring UTF-8 texts held in byte strings.
//
// The library knows code points U+0000 to U+FFFF in one to three bytes; four-byte sequences
// are not supported. kInvalidCodePoint (0xFFFF) stands for a sequence that cannot be read,
// so a real U+FFFF cannot be told from an invalid one. Positions are byte positions, and
// kNoPosition (-1, all bits set) means "none". Invalid input never raises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace tovi::util {

using CodePoint = std::uint16_t;

constexpr CodePoint kInvalidCodePoint = 0xFFFF;
constexpr std::size_t kNoPosition = std::string::npos;

namespace detail {
// readCodePoint for everything but an ASCII byte inside the text.
CodePoint readCodePointBeyondAscii(std::size_t& position, const std::string& text);
} // namespace detail

// Reads the code point that starts at `position` and moves `position` past it. An unreadable
// byte gives kInvalidCodePoint and moves by exactly one byte; at or beyond the end the result
// is kInvalidCodePoint and `position` becomes kNoPosition. Overlong forms and surrogates are
// taken as they decode. ASCII, the common case, is read without a call.
//   "\xC3\xA9" at 0 -> U+00E9, position 2;  "\xF0\x9F\x98\x80" -> four times 0xFFFF
inline CodePoint readCodePoint(std::size_t& position, const std::string& text)
{
    if (position < text.size() && static_cast<unsigned char>(text[position]) < 0x80) {
        return static_cast<unsigned char>(text[position++]);
    }
    return detail::readCodePointBeyondAscii(position, text);
}

// The position after the code point that starts at `position`, judged by its lead byte alone
// (never beyond the end of the text); kNoPosition when `position` is at or beyond the end.
std::size_t nextCodePointPosition(std::size_t position, const std::string& text);

// The start of the code point that ends just before `position`, judged by the lead bytes
// before it; kNoPosition (or any position past the end) stands for the end of the text.
// kNoPosition for position 0 and for the empty text.
std::size_t previousCodePointPosition(std::size_t position, const std::string& text);

// The number of code points; the number of bytes when the text holds an unreadable sequence.
//   "Gr\xC3\xBC\xC3\x9F" "e" -> 5;  "\xC4" "b" -> 2
std::size_t lengthInCodePoints(const std::string& text);

// True for well-formed one- to three-byte sequences (the empty text included).
bool isValidUtf8(const std::string& text);
// As above; `position` receives the index of the first offending byte (the last index for a
// text cut off inside a sequence), kNoPosition for a valid text.
bool isValidUtf8(const std::string& text, std::size_t& position);

// Writes the one to three UTF-8 bytes of `codePoint`.
void writeUtf8(std::ostream& out, CodePoint codePoint);
// Appends the one to three UTF-8 bytes of `codePoint`.
void appendUtf8(std::string& text, CodePoint codePoint);
// The UTF-8 bytes of `codePoint`.
std::string toUtf8(CodePoint codePoint);

} // namespace tovi::util
