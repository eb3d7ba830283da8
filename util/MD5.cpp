/*
 * Computes a 16-byte digest of input that may arrive in pieces. updateBytes counts the bits,
 * collects partial blocks in the 64-byte buffer and hands full blocks to processBlock, which folds
 * them into the running state. finish sends the padding and the length down the same path and then
 * writes the state out as the digest. The bit count also tells how full the buffer is, so it must
 * stay exact. compare looks at the stored digests alone, which are zero until finish has run.
 */
#include "util/MD5.h"

#include "util/ToString.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tovi::digest {

namespace {

constexpr std::array<std::uint32_t, 4> kInitialState = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

// Per-step shift amounts, four per round (RFC 1321, section 3.4).
constexpr std::array<unsigned, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// The sine table: floor(abs(sin(i + 1)) * 2^32).
constexpr std::array<std::uint32_t, 64> kSineTable = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// `bits` must lie in 1 to 31, because a shift by 32 is undefined; the table values run from 4 to
// 23.
std::uint32_t rotateLeft(std::uint32_t value, unsigned bits)
{
    return (value << bits) | (value >> (32 - bits));
}

// Assembling the word byte by byte gives the same result on any host byte order and needs no
// aligned input.
std::uint32_t readLittleEndian(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16) |
           (std::uint32_t(bytes[3]) << 24);
}

void writeLittleEndian(std::uint32_t value, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

} // namespace

MD5::MD5() : state(kInitialState) {}

void MD5::updateBytes(const char* data, unsigned length)
{
    if (length == 0) {
        return;
    }
    const auto* input = reinterpret_cast<const unsigned char*>(data);
    // Must be read before the count advances. After 70 bytes the count is 560 bits, which gives 70
    // % 64 = 6 bytes waiting. A wrap of the low word does no harm, since 2^32 bits are a whole
    // number of blocks.
    std::size_t used = (bitCountLow >> 3) % kBlockSize;

    const std::uint32_t addedBits = length << 3;
    bitCountLow += addedBits;
    // An unsigned sum smaller than its addend has wrapped, so one is carried into the high word.
    if (bitCountLow < addedBits) {
        ++bitCountHigh;
    }
    // The three top bits that `length << 3` pushed out belong to the high word.
    bitCountHigh += length >> 29;

    std::size_t offset = 0;
    if (used > 0) {
        const std::size_t taken = std::min<std::size_t>(kBlockSize - used, length);
        std::memcpy(buffer.data() + used, input, taken);
        offset = taken;
        used += taken;
        if (used < kBlockSize) {
            return;
        }
        processBlock(buffer.data());
    }
    for (; offset + kBlockSize <= length; offset += kBlockSize) {
        processBlock(input + offset);
    }
    // The buffer is empty at this point, so the tail of at most 63 bytes starts at its beginning.
    if (offset < length) {
        std::memcpy(buffer.data(), input + offset, length - offset);
    }
}

void MD5::update(const void* data, int offset, int length)
{
    // Checked before the cast, which would turn -1 into 4294967295 bytes.
    if (length < 0) {
        throw std::invalid_argument("MD5: negative Laenge " + util::toString(length) + " angegeben");
    }
    updateBytes(static_cast<const char*>(data) + offset, static_cast<unsigned>(length));
}

const unsigned char* MD5::finish()
{
    // The length is saved first because feeding the padding advances the counters.
    unsigned char bitLength[8];
    writeLittleEndian(bitCountLow, bitLength);
    writeLittleEndian(bitCountHigh, bitLength + 4);

    // One 0x80 byte, then zeros up to 56 bytes modulo 64, then the bit length before padding.
    static constexpr unsigned char kPadding[kBlockSize] = {0x80};
    const std::size_t used = (bitCountLow >> 3) % kBlockSize;
    // The result is 1 to 64, so the 0x80 byte goes in even when the data ends on a boundary: 3
    // waiting bytes take 53, 56 take 64 and 60 take 60.
    const std::size_t padLength = used < 56 ? 56 - used : 120 - used;
    updateBytes(reinterpret_cast<const char*>(kPadding), static_cast<unsigned>(padLength));
    // These eight bytes fill the block exactly, which makes updateBytes process it at once.
    updateBytes(reinterpret_cast<const char*>(bitLength), sizeof bitLength);

    for (std::size_t i = 0; i < state.size(); ++i) {
        writeLittleEndian(state[i], digest.data() + 4 * i);
    }
    return digest.data();
}

const unsigned char* MD5::updateAndFinish(const void* data, int offset, int length)
{
    update(data, offset, length);
    return finish();
}

int MD5::compare(const MD5& a, const MD5& b)
{
    const int order = std::memcmp(a.digest.data(), b.digest.data(), kDigestSize);
    // memcmp promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return (order > 0) - (order < 0);
}

void MD5::processBlock(const unsigned char* block)
{
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
        words[i] = readLittleEndian(block + 4 * i);
    }

    std::uint32_t a = state[0];
    std::uint32_t b = state[1];
    std::uint32_t c = state[2];
    std::uint32_t d = state[3];
    for (unsigned step = 0; step < 64; ++step) {
        const unsigned round = step / 16;
        std::uint32_t mixed;
        unsigned word;
        switch (round) {
        case 0:
            mixed = (b & c) | (~b & d);
            word = step;
            break;
        case 1:
            mixed = (d & b) | (~d & c);
            word = (5 * step + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            word = (3 * step + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            word = (7 * step) % 16;
            break;
        }
        // Each round cycles through its own four shifts: step 21 is in round 1 and uses entry 4 *
        // 1 + 21 % 4 = 5, a shift by 9.
        const std::uint32_t rotated =
            rotateLeft(a + mixed + kSineTable[step] + words[word], kShifts[4 * round + step % 4]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    // Adding to the old state instead of replacing it chains each block to the ones before.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace tovi::digest
