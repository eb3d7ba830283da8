/*
 * Unpacks a complete zlib stream in a single call and accepts it only if both its sizes match the
 * caller's.
 */
#include "host/lib/Inflate.h"

#include <zlib.h>

#include <limits>

namespace tovi::host {

std::string inflate(const unsigned char* data, std::size_t compressedSize, std::size_t inflatedSize) {
    // The sizes must fit zlib's own types; >= on the inflated size also keeps the extra byte below
    // from overflowing.
    if (compressedSize > std::numeric_limits<uLong>::max() || inflatedSize >= std::numeric_limits<uLongf>::max()) {
        throw InflateError("zlib data too large");
    }
    // One byte more than expected tells a longer stream from an exact one.
    std::string out(inflatedSize + 1, '\0');
    uLongf outSize = static_cast<uLongf>(out.size());
    uLong inSize = static_cast<uLong>(compressedSize);
    const int status = uncompress2(reinterpret_cast<Bytef*>(out.data()), &outSize, data, &inSize);
    if (status != Z_OK) {
        throw InflateError(std::string("zlib data cannot be inflated: ") + zError(status));
    }
    // uncompress2 sets inSize to the bytes it consumed, so a smaller value means that data follows
    // the stream's end.
    if (outSize != inflatedSize || inSize != compressedSize) {
        throw InflateError("zlib data does not have the registered sizes");
    }
    out.resize(outSize);
    return out;
}

} // namespace tovi::host
