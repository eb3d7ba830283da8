// The decoded size of Base64 content, counted without decoding it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tovi::oxa2 {

// The number of alphabet bytes ('+', '/', digits, letters) times 3, divided by 4; every other byte,
// "=" and line breaks included, is not counted. 0 for a null pointer or length 0. Counted in 64 bits,
// so a huge content cannot wrap round to a small size.
//   getBase64DecodedSize("TWFu", 4) == 3     getBase64DecodedSize("TQ==", 4) == 1
std::uint64_t getBase64DecodedSize(const char* data, std::size_t length);

} // namespace tovi::oxa2
