/*
 * Checks the MD5 class against known digests and pins down how it keeps state between calls. Input
 * goes in through update(), updateBytes() or updateAndFinish(), and the finished digest is turned
 * into hex text for comparison. Feeding the input in pieces, from an offset or after a refused
 * call must give the digest of the same bytes hashed at once.
 */
#include "util/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tovi::digest {
namespace {

std::string hex(const unsigned char* digest)
{
    std::string text;
    // Two hex digits and the terminating null that snprintf writes.
    char pair[3];
    for (std::size_t i = 0; i < MD5::kDigestSize; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        text += pair;
    }
    return text;
}

std::string digestOf(const std::string& input)
{
    MD5 md5;
    return hex(md5.updateAndFinish(input.data(), 0, static_cast<int>(input.size())));
}

// The input is a C string, so a vector cannot contain a null byte.
struct Vector {
    const char* input;
    const char* digest;
};

void PrintTo(const Vector& v, std::ostream* out)
{
    *out << '"' << v.input << '"';
}

// The test suite of RFC 1321, appendix A.5.
class MD5Rfc1321 : public ::testing::TestWithParam<Vector> {};

TEST_P(MD5Rfc1321, MatchesReferenceDigest)
{
    EXPECT_EQ(digestOf(GetParam().input), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(Vectors, MD5Rfc1321, ::testing::Values(
    Vector{"", "d41d8cd98f00b204e9800998ecf8427e"},
    Vector{"a", "0cc175b9c0f1b6a831c399e269772661"},
    Vector{"abc", "900150983cd24fb0d6963f7d28e17f72"},
    Vector{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    Vector{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    Vector{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    Vector{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
           "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(MD5, PiecewiseInputGivesTheSameDigest)
{
    // Pieces that straddle block boundaries in every way: 1, 63, 64, 65 and 200 bytes.
    const std::string input(1 + 63 + 64 + 65 + 200, 'x');
    MD5 md5;
    int offset = 0;
    // MD5 works on blocks of 64 bytes. The first two pieces fill one block exactly, 64 passes as a
    // whole block, 65 leaves one byte over, and 200 more make 201, which is three blocks and 9
    // bytes.
    for (int piece : {1, 63, 64, 65, 200}) {
        md5.update(input.data(), offset, piece);
        offset += piece;
    }
    EXPECT_EQ(hex(md5.finish()), digestOf(input));
}

TEST(MD5, MillionLetters)
{
    MD5 md5;
    const std::string thousand(1000, 'a');
    // 1000 is no multiple of 64, so the calls start at changing places within a block.
    for (int i = 0; i < 1000; ++i) {
        md5.updateBytes(thousand.data(), static_cast<unsigned>(thousand.size()));
    }
    EXPECT_EQ(hex(md5.finish()), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(MD5, UpdateReadsFromTheOffset)
{
    const char text[] = "xxabcxx";
    MD5 md5;
    EXPECT_EQ(hex(md5.updateAndFinish(text, 2, 3)), "900150983cd24fb0d6963f7d28e17f72");
}

// finish() does not reset the object: the padding it adds counts as input for the next finish().
// Hashing the padded block by hand must therefore give the second digest.
TEST(MD5, SecondFinishContinuesFromThePaddedState)
{
    MD5 md5;
    md5.updateAndFinish("abc", 0, 3);
    const std::string second = hex(md5.finish());

    // What the first finish processed: "abc", 0x80, zeros, and the bit length 24 as 8 bytes.
    std::string padded = "abc";
    padded += '\x80';
    // 3 bytes of text, the 0x80 and 52 zeros make 56, which leaves 8 bytes of the block for the
    // length.
    padded.resize(56, '\0');
    // The length is stored low byte first, so 24 is 0x18 followed by zeros. The explicit 8 is
    // needed because the text would otherwise end at the first null.
    padded += std::string("\x18\0\0\0\0\0\0\0", 8);
    EXPECT_EQ(second, digestOf(padded));
}

TEST(MD5, NegativeLengthIsRefused)
{
    MD5 md5;
    EXPECT_THROW(md5.update("abc", 0, -1), std::invalid_argument);
    EXPECT_THROW(md5.updateAndFinish("abc", 0, -3), std::invalid_argument);
    // The digest of the empty input proves that the refused calls added nothing to the state.
    EXPECT_EQ(hex(md5.finish()), "d41d8cd98f00b204e9800998ecf8427e");
}

// The digests must be finished before they are compared. The first bytes decide here: 0x90 is
// below 0xd4, so "abc" comes before the empty input.
TEST(MD5, ComparesDigestsBytewiseUnsigned)
{
    MD5 empty;
    empty.finish(); // d4 1d ...
    MD5 abc;
    abc.updateAndFinish("abc", 0, 3); // 90 01 ...
    MD5 again;
    again.updateAndFinish("abc", 0, 3);

    EXPECT_EQ(MD5::compare(abc, again), 0);
    EXPECT_EQ(MD5::compare(abc, empty), -1);
    EXPECT_EQ(MD5::compare(empty, abc), 1);
}

} // namespace
} // namespace tovi::digest
