// The compiled-pattern cache: one compilation per distinct text, stable references, failed compilations leave
// nothing behind, and eight threads asking for the same new patterns at once.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "rules/RegexMatch.h"
#include "rules/eval/controller/RegexPatternCache.h"

namespace ravlinrules_52_0 {
namespace {

// Checks that the pattern cache compiles a text once, hands out references that stay valid, and
// does so under concurrent first requests. Identity is tested by comparing addresses, and the
// number of compilations by the cache's own counter. Except for the process-wide instance, each
// test uses a local cache so that its counts start from zero.
bool passt(const RegexPattern& muster, const std::string& wert) { return RegexMatch(muster, wert).matchesWhole(); }

TEST(RegexPatternCacheTest, CompilesEachTextOnceAndKeepsItsAddress)
{
    RegexPatternCache cache;
    const RegexPattern& plz = cache.get("[0-9]{5}");
    EXPECT_TRUE(passt(plz, "40213"));
    EXPECT_FALSE(passt(plz, "4021"));
    // Fifty further entries make the cache grow; the reference taken before must still point to
    // the same pattern afterwards.
    for (int i = 0; i < 50; ++i) {
        cache.get("Muster" + std::to_string(i));
    }
    EXPECT_EQ(&cache.get("[0-9]{5}"), &plz);
    // One postcode pattern plus 50 others gives 51, so the repeated request above compiled
    // nothing.
    EXPECT_EQ(cache.compilationCount(), 51u);
    // Texts are compared byte for byte.
    EXPECT_NE(&cache.get("[0-9]{5} "), &plz);
    // The trailing blank makes it a different text, hence the 52nd compilation.
    EXPECT_EQ(cache.compilationCount(), 52u);
}

TEST(RegexPatternCacheTest, FailedCompilationLeavesNothingBehind)
{
    RegexPatternCache cache;
    // The second round shows that a failure is not remembered: the text is compiled again and
    // fails with the same message. Failed attempts count too, so the counter reads 1, then 2.
    for (int versuch = 1; versuch <= 2; ++versuch) {
        try {
            cache.get("([a-z]");
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Pattern ([a-z] nicht valide");
        }
        EXPECT_EQ(cache.compilationCount(), static_cast<std::size_t>(versuch));
    }
    EXPECT_TRUE(passt(cache.get("[a-z]+"), "quell"));
}

// No counts are checked here, because other code in the process may use the same instance.
TEST(RegexPatternCacheTest, ProcessCacheIsOneObject)
{
    RegexPatternCache& cache = RegexPatternCache::instance();
    EXPECT_EQ(&cache, &RegexPatternCache::instance());
    const RegexPattern& muster = cache.get("Velgard[0-9]*");
    EXPECT_EQ(&RegexPatternCache::instance().get("Velgard[0-9]*"), &muster);
}

TEST(RegexPatternCacheThreadTest, EightThreadsCompileEachPatternOnce)
{
    constexpr int kThreads = 8;
    constexpr int kMuster = 64;
    RegexPatternCache cache;
    std::array<std::vector<const RegexPattern*>, kThreads> gesehen;
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++bereit;
            // Threads wait until all eight have started, otherwise early ones could fill the cache
            // alone.
            while (bereit.load() < kThreads) {
                std::this_thread::yield();
            }
            gesehen[t].resize(kMuster);
            // Each thread walks the patterns from another starting point, so that first requests collide.
            for (int k = 0; k < kMuster; ++k) {
                // Thread 0 starts at pattern 0, thread 1 at 7 and thread 7 at 49; the modulo wraps
                // round, so each thread still visits all 64.
                const int i = (k + t * 7) % kMuster;
                const RegexPattern& muster = cache.get("Tarn" + std::to_string(i) + "[0-9]+");
                EXPECT_TRUE(passt(muster, "Tarn" + std::to_string(i) + "42"));
                // Stored by pattern number, not by visiting order, so the lists can be compared
                // between threads. Each thread writes only its own list and needs no lock.
                gesehen[t][i] = &muster;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(cache.compilationCount(), static_cast<std::size_t>(kMuster));
    for (int t = 1; t < kThreads; ++t) {
        EXPECT_EQ(gesehen[t], gesehen[0]);
    }
}

} // namespace
} // namespace ravlinrules_52_0
