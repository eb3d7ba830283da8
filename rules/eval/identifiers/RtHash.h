// The 32-bit hashing of the runtime's identifiers: FNV-1a over bytes and the step that combines hashes.
//
//   fnv1a("a") == 0xe40c292c    fnv1a(std::uint32_t{1}) hashes the bytes 01 00 00 00
//   hashCombine(0, h) == h + 0x9e3779b9
#pragma once

#include <cstdint>
#include <string>

namespace ravlinrules_52_0 {

constexpr std::uint32_t kFnvOffsetBasis = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;

// FNV-1a over the bytes of a text.
inline std::uint32_t fnv1a(const std::string& text)
{
    std::uint32_t hash = kFnvOffsetBasis;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

// FNV-1a over the four bytes of a value, least significant first, whatever the machine's byte order.
constexpr std::uint32_t fnv1a(std::uint32_t value)
{
    std::uint32_t hash = kFnvOffsetBasis;
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (value >> shift) & 0xffu;
        hash *= kFnvPrime;
    }
    return hash;
}

// Signed values hash as their two's-complement bytes: -2 as FE FF FF FF.
constexpr std::uint32_t fnv1a(std::int32_t value) { return fnv1a(static_cast<std::uint32_t>(value)); }

constexpr std::uint32_t hashCombine(std::uint32_t seed, std::uint32_t hash)
{
    return seed ^ (hash + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}

} // namespace ravlinrules_52_0
