/*
 * Checks the two building blocks of the identifier hashes, FNV-1a over texts and 32-bit integers
 * and the step that combines a seed with a value, against fixed numbers.
 */
#include "rules/eval/identifiers/RtHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ravlinrules_52_0 {
namespace {

TEST(RtHashTest, Fnv1aOfTextsMatchesTheKnownVectors)
{
    EXPECT_EQ(0x811c9dc5u, fnv1a(std::string()));
    EXPECT_EQ(0xe40c292cu, fnv1a(std::string("a")));
    EXPECT_EQ(0xbf9cf968u, fnv1a(std::string("foobar")));
}

TEST(RtHashTest, IntegersHashAsTheirFourBytesLeastSignificantFirst)
{
    // The length is given because the text contains zero bytes, at which a constructor without it
    // would stop.
    const std::string bytesOfOne("\x01\x00\x00\x00", 4);
    EXPECT_EQ(fnv1a(bytesOfOne), fnv1a(std::int32_t{1}));
    EXPECT_EQ(0xfb69b604u, fnv1a(std::int32_t{1}));
    const std::string bytesOfMinusTwo("\xfe\xff\xff\xff", 4);
    EXPECT_EQ(fnv1a(bytesOfMinusTwo), fnv1a(std::int32_t{-2}));
    EXPECT_EQ(0x8e5b0aa0u, fnv1a(std::int32_t{-2}));
}

TEST(RtHashTest, CombineAddsTheGoldenRatioAndTheShiftedSeed)
{
    // With seed and value 0 the constant alone remains. The first argument is the seed: it is
    // shifted and XORed, while the second is added, so the two cannot be swapped.
    EXPECT_EQ(0x9e3779b9u, hashCombine(0, 0));
    // 1 ^ (2 + 0x9e3779b9 + 64 + 0)
    EXPECT_EQ(1u ^ 0x9e3779fbu, hashCombine(1, 2));
    // The sum wraps around in 32 bits: 0xffffffff << 6 and >> 2 are 0xffffffc0 and 0x3fffffff.
    const std::uint32_t sum = 0x9e3779b9u + 0xffffffc0u + 0x3fffffffu + 0x10u;
    EXPECT_EQ(0xffffffffu ^ sum, hashCombine(0xffffffffu, 0x10u));
}

} // namespace
} // namespace ravlinrules_52_0
