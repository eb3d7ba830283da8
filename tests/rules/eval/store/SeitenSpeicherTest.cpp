#include "rules/eval/store/SeitenSpeicher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ravlinrules_52_0 {
namespace {

bool nurNullen(const SeitenSpeicher& speicher)
{
    const auto* beginn = static_cast<const unsigned char*>(speicher.daten());
    return std::all_of(beginn, beginn + speicher.groesse(), [](unsigned char c) { return c == 0; });
}

// Small sizes come from the heap, zeroed and at a cache line, also where the heap would map them on their own and
// give them a header's offset.
TEST(SeitenSpeicherTest, SmallSizesComeZeroedFromTheHeapAtACacheLine)
{
    for (const std::size_t bytes : {std::size_t(1), std::size_t(1000), SeitenSpeicher::kGrosseSeite - 1}) {
        SCOPED_TRACE(bytes);
        const std::size_t vorher = SeitenSpeicher::gemappteBytes();
        const SeitenSpeicher speicher(bytes);
        ASSERT_NE(nullptr, speicher.daten());
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(speicher.daten()) % SeitenSpeicher::kZeile);
        EXPECT_EQ(bytes, speicher.groesse());
        EXPECT_TRUE(nurNullen(speicher));
        EXPECT_EQ(vorher, SeitenSpeicher::gemappteBytes());
    }
}

// A large size is rounded up to whole huge pages, starts at a huge-page boundary and counts as mapped for as long
// as it lives.
TEST(SeitenSpeicherTest, LargeSizesAreMappedOnWholeHugePages)
{
    constexpr std::size_t kSeite = SeitenSpeicher::kGrosseSeite;
    const std::size_t vorher = SeitenSpeicher::gemappteBytes();
    {
        SeitenSpeicher speicher(kSeite + 1);
        ASSERT_NE(nullptr, speicher.daten());
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(speicher.daten()) % kSeite);
        EXPECT_EQ(2 * kSeite, speicher.groesse());
        EXPECT_TRUE(nurNullen(speicher));
        EXPECT_EQ(vorher + 2 * kSeite, SeitenSpeicher::gemappteBytes());
        // The whole rounded size is usable.
        static_cast<unsigned char*>(speicher.daten())[speicher.groesse() - 1] = 7;

        SeitenSpeicher uebernommen(std::move(speicher));
        EXPECT_EQ(nullptr, speicher.daten());
        EXPECT_EQ(0u, speicher.groesse());
        EXPECT_EQ(2 * kSeite, uebernommen.groesse());
        EXPECT_EQ(vorher + 2 * kSeite, SeitenSpeicher::gemappteBytes());

        // Assigning frees what the target held.
        uebernommen = SeitenSpeicher(kSeite);
        EXPECT_EQ(vorher + kSeite, SeitenSpeicher::gemappteBytes());
    }
    EXPECT_EQ(vorher, SeitenSpeicher::gemappteBytes());
}

TEST(SeitenSpeicherTest, NoBytesHoldNothing)
{
    const SeitenSpeicher leer(0);
    EXPECT_EQ(nullptr, leer.daten());
    EXPECT_EQ(0u, leer.groesse());
}

} // namespace
} // namespace ravlinrules_52_0
