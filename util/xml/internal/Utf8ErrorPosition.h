// Where the first invalid UTF-8 byte of a document stands. The parser transcodes the input in blocks
// and reports an invalid byte at the start of its block; the reader reports it where it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tovi::util::xml::internal {

struct TextPosition {
    std::uint64_t line;
    std::uint64_t column;
};

// Whether a parser message is one of its UTF-8 transcoder's ("invalid byte 'x' at position 2 of a
// 2-byte sequence", "irregular bytes ... of a 3-byte sequence", "invalid multi-byte sequence").
bool isUtf8TranscodingMessage(const std::string& message);

// Line and column, counted from 1 as the parser counts them (a line ends at LF, CR or CR LF; a column
// is a UTF-16 unit, so a character beyond U+FFFF takes two), of the first byte from `from` on that
// begins no valid UTF-8 sequence (an overlong form, a surrogate, beyond U+10FFFF or cut short);
// none when the bytes are valid UTF-8.
std::optional<TextPosition> firstInvalidUtf8Position(const char* data, std::size_t from, std::size_t length);

} // namespace tovi::util::xml::internal
