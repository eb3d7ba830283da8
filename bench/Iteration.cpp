// Walking the index combinations of 3 layers of 20 x 20 x 20 (the USB and two repetition layers) of which a
// share is stored, with pruning off and on. Without pruning the walk visits all 8,000 combinations; with it
// the cost follows the stored instances.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>
#include <vector>

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/IterationRanges.h"
#include "rules/eval/iteration/LayerIteration.h"
#include "rules/eval/store/InstancePrefixIndex.h"

namespace {

using namespace ravlinrules_52_0;

constexpr std::int32_t kLayerSize = 20;
constexpr std::int64_t kAll = kLayerSize * kLayerSize * kLayerSize;

// `perMille` of the combinations, spread by a fixed linear congruential sequence.
void fill(InstancePrefixIndex& index, std::int64_t perMille)
{
    std::set<std::int64_t> chosen;
    std::uint32_t seed = 20261227u;
    while (static_cast<std::int64_t>(chosen.size()) < kAll * perMille / 1000) {
        seed = seed * 1664525u + 1013904223u;
        chosen.insert((seed >> 8) % kAll);
    }
    for (const std::int64_t n : chosen) {
        const auto layer = [n](int k) {
            std::int64_t v = n;
            for (int i = 0; i < k; ++i) {
                v /= kLayerSize;
            }
            return static_cast<std::int32_t>(v % kLayerSize) + 1;
        };
        index.registriere(RtInternalIdentifier("Posten", {layer(1), layer(0)}, layer(2)));
    }
}

void BM_LayerIteration(benchmark::State& state)
{
    const bool pruning = state.range(0) != 0;
    InstancePrefixIndex index;
    fill(index, state.range(1));
    IterationRanges ranges({1, 1, 1}, {kLayerSize, kLayerSize, kLayerSize});
    if (pruning) {
        ranges.enablePruning(&index);
    }
    std::int64_t visited = 0;
    for (auto _ : state) {
        visited = 0;
        LayerIteration iteration(ranges);
        while (iteration.hasNext()) {
            benchmark::DoNotOptimize(iteration.next());
            ++visited;
        }
    }
    state.counters["visited"] = static_cast<double>(visited);
}
// Arguments: pruning (0 off, 1 on), stored share in per mille.
BENCHMARK(BM_LayerIteration)
    ->ArgNames({"pruning", "stored_per_mille"})
    ->Args({0, 10})
    ->Args({1, 1})
    ->Args({1, 10})
    ->Args({1, 100})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
