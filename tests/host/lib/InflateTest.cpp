/*
 * Checks that inflate() unpacks a zlib stream only if the compressed and the unpacked size both
 * match exactly. The test data is packed with zlib itself, and each deviation has to end in an
 * InflateError.
 */
#include "host/lib/Inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

using namespace tovi::host;

namespace {

// compressBound gives the upper limit for the buffer; compress then stores the real length in
// size, and the vector is cut to it.
std::vector<unsigned char> deflate(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> out(size);
    EXPECT_EQ(compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size())),
              Z_OK);
    out.resize(size);
    return out;
}

TEST(InflateTest, InflatesAStreamOfTheRegisteredSizes) {
    const std::string text(5000, 'x');
    const auto data = deflate(text);
    EXPECT_EQ(inflate(data.data(), data.size(), text.size()), text);
}

TEST(InflateTest, RefusesWrongSizesAndBrokenStreams) {
    const std::string text = "<xs:schema/>";
    auto data = deflate(text);
    EXPECT_THROW(inflate(data.data(), data.size(), text.size() - 1), InflateError);
    EXPECT_THROW(inflate(data.data(), data.size(), text.size() + 1), InflateError);
    // Without its last byte the stream's closing checksum is incomplete.
    EXPECT_THROW(inflate(data.data(), data.size() - 1, text.size()), InflateError);
    // The stream itself is whole again, but a byte left over behind it is refused too.
    data.push_back(0);
    EXPECT_THROW(inflate(data.data(), data.size(), text.size()), InflateError);
    const unsigned char garbage[] = {1, 2, 3, 4, 5, 6};
    EXPECT_THROW(inflate(garbage, sizeof garbage, 6), InflateError);
}

} // namespace
