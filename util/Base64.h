// Base64 decoding (RFC 4648 alphabet with "=" padding); there is no encoder.
//
//   decodeBase64("TWFu") == "Man"      decodeBase64("TQ==") == "M"
//   decodeBase64("TW\r\nFu") == "Man"  (line breaks are skipped anywhere)
//
// Characters outside the alphabet never raise: they decode as the value 255, so the bytes they yield
// are garbage. A length that is not a whole number of four-character groups raises
// std::runtime_error "Invalid source, size is not a multiple of 4".
#pragma once

#include <cstddef>
#include <string>

namespace tovi::util {

// The decoded bytes (not necessarily text). Padding shortens the end of the whole output, so it is
// meaningful only in the last group.
std::string decodeBase64(const std::string& text);

// Decodes into `out`, which must hold at least decodedSize(length) bytes counted without line breaks;
// returns the number of decoded bytes. Null `out` or `source` raises std::runtime_error
// "Invalid parameter".
int decodeBase64Into(char* out, const unsigned char* source, std::size_t length);

// length / 4 * 3; raises when length is not a multiple of 4.
std::size_t decodedSize(std::size_t length);

} // namespace tovi::util
