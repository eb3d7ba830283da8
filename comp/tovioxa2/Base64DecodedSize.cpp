#include "comp/tovioxa2/Base64DecodedSize.h"

namespace tovi::oxa2 {

namespace {

// Branch-free, so that the counting loops vectorise.
inline std::uint32_t isBase64Alphabet(unsigned char c)
{
    const bool upper = static_cast<unsigned char>(c - 'A') < 26;
    const bool lower = static_cast<unsigned char>(c - 'a') < 26;
    const bool digit = static_cast<unsigned char>(c - '0') < 10;
    return static_cast<std::uint32_t>(upper | lower | digit | (c == '+') | (c == '/'));
}

// Bytes counted per block: a fixed trip count lets the compiler vectorise even at -O2.
constexpr std::size_t kBlock = 4096;

std::uint32_t countBlock(const unsigned char* p)
{
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        count += isBase64Alphabet(p[i]);
    }
    return count;
}

} // namespace

std::uint64_t getBase64DecodedSize(const char* data, std::size_t length)
{
    if (data == nullptr || length == 0) {
        return 0;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    std::uint64_t count = 0;
    std::size_t i = 0;
    for (; length - i >= kBlock; i += kBlock) {
        count += countBlock(p + i);
    }
    for (; i < length; ++i) {
        count += isBase64Alphabet(p[i]);
    }
    return count * 3 / 4;
}

} // namespace tovi::oxa2
