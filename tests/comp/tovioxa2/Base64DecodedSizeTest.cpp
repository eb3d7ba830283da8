/*
 * Checks that the decoded size is worked out by counting only the Base64 alphabet bytes and taking
 * three quarters of that count, rounded down. A table covers short texts, and two separate tests
 * cover a null pointer and an input large enough to overflow 32-bit arithmetic.
 */
#include "comp/tovioxa2/Base64DecodedSize.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace tovi::oxa2 {
namespace {

struct SizeCase {
    std::string content;
    std::uint64_t size;
};

class Base64DecodedSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(Base64DecodedSize, CountsAlphabetBytesOnly)
{
    EXPECT_EQ(getBase64DecodedSize(GetParam().content.data(), GetParam().content.size()), GetParam().size);
}

// Padding, blanks, line breaks and non-ASCII bytes do not count. "TQ==" has 2 counted characters,
// 2 * 3 / 4 = 1; "&amp;" counts a, m and p, 3 * 3 / 4 = 2.
INSTANTIATE_TEST_SUITE_P(Contents, Base64DecodedSize, ::testing::Values(
    SizeCase{"", 0},
    SizeCase{"TWFuTWFu", 6},
    SizeCase{"TQ==", 1},
    SizeCase{"TW\r\nFu", 3},
    SizeCase{"  TW Fu\t", 3},
    SizeCase{"+/09azAZ", 6},
    SizeCase{"&amp;", 2},
    SizeCase{"\xc3\xa4\xc3\xa4", 0},
    SizeCase{"TWF", 2}));

TEST(Base64DecodedSizeNull, IsZero)
{
    EXPECT_EQ(getBase64DecodedSize(nullptr, 10), 0u);
}

// 1.5 GiB of 'A' mapped from one 2 MiB buffer: 32-bit arithmetic would wrap round to a small size here.
TEST(Base64DecodedSizeHuge, DoesNotWrapRound)
{
    constexpr std::size_t kChunk = 2u << 20;
    constexpr std::size_t kChunks = 768;
    const int fd = memfd_create("base64", 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, kChunk), 0);
    void* fill = mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ASSERT_NE(fill, MAP_FAILED);
    std::memset(fill, 'A', kChunk);
    // The bytes stay in the memfd because the mapping was shared, so later mappings see the 'A's.
    munmap(fill, kChunk);

    // Reserves one contiguous address range first, so that MAP_FIXED below only replaces pages
    // this test owns.
    auto* region = static_cast<char*>(mmap(nullptr, kChunk * kChunks, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(static_cast<void*>(region), MAP_FAILED);
    for (std::size_t i = 0; i < kChunks; ++i) {
        ASSERT_NE(mmap(region + i * kChunk, kChunk, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0), MAP_FAILED);
    }
    EXPECT_EQ(getBase64DecodedSize(region, kChunk * kChunks), std::uint64_t{kChunk} * kChunks / 4 * 3);
    munmap(region, kChunk * kChunks);
    close(fd);
}

} // namespace
} // namespace tovi::oxa2
