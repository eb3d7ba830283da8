// Values are byte ranges of the document, found by searching its markup bytes, so a document is read
// only in an encoding that writes the ASCII characters as their own bytes and never uses a markup byte
// inside another character (UTF-8, the ISO-8859 and Windows code pages, Shift_JIS, EUC); UTF-16, UTF-32,
// EBCDIC and stateful encodings (ISO-2022-JP, UTF-7) are refused.
#pragma once

#include <cstddef>
#include <string>

namespace tovi::util::xml::internal {

// The encoding the first bytes of a document show (a byte-order mark, or "<" and "?" as the parser
// senses them) when it is not ASCII-compatible: "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE" or
// "EBCDIC"; "" otherwise.
std::string sensedNonAsciiEncoding(const char* data, std::size_t length);

// Whether the parser's transcoder for `encoding` reads every printable ASCII byte, tab, carriage
// return and line feed as that character, also after a byte that begins a multi-byte character and
// after the mode switches of stateful encodings. True for a name the parser knows no transcoder for:
// the parser refuses such a document itself.
bool isAsciiCompatibleEncoding(const std::string& encoding);

// "Falsches Encoding der XML-Daten: "<encoding>". Die XML-Daten muessen in einem zu ASCII kompatiblen
// Encoding wie "UTF-8" vorliegen"
std::string nonAsciiEncodingMessage(const std::string& encoding);

} // namespace tovi::util::xml::internal
