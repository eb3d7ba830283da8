// One-shot zlib inflation (RFC 1950) of data whose inflated size is known, as the host inflates the schemas
// a plug-in hands out.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tovi::host {

class InflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The inflated bytes; InflateError when the data is no complete zlib stream or does not inflate to exactly
// `inflatedSize` bytes.
std::string inflate(const unsigned char* data, std::size_t compressedSize, std::size_t inflatedSize);

} // namespace tovi::host
