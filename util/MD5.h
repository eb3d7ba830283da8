// The MD5 message digest of RFC 1321.
//
//   tovi::digest::MD5 md5;
//   const unsigned char* digest = md5.updateAndFinish("abc", 0, 3); // 90 01 50 98 ...
//
// `finish` pads the running state and keeps it: bytes processed after a `finish` continue from the padded
// state, so a second `finish` does not give the digest of all input together.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tovi::digest {

class MD5 {
public:
    static constexpr std::size_t kDigestSize = 16;

    MD5();
    MD5(const MD5&) = default;
    MD5& operator=(const MD5&) = default;
    virtual ~MD5() = default;

    void updateBytes(const char* data, unsigned length);
    // Processes `length` bytes starting at `data + offset`; a negative length raises std::invalid_argument.
    void update(const void* data, int offset, int length);
    // Pads the input, processes the padding and returns the 16 digest bytes (valid while this object lives).
    const unsigned char* finish();
    const unsigned char* updateAndFinish(const void* data, int offset, int length);

    // -1, 0 or 1 as the last digest of a is less than, equal to or greater than that of b (bytes unsigned).
    static int compare(const MD5& a, const MD5& b);

private:
    static constexpr std::size_t kBlockSize = 64;

    void processBlock(const unsigned char* block);

    std::uint32_t bitCountLow = 0;
    std::uint32_t bitCountHigh = 0;
    std::array<std::uint32_t, 4> state;
    std::array<unsigned char, kBlockSize> buffer{};
    std::array<unsigned char, kDigestSize> digest{};
};

} // namespace tovi::digest
