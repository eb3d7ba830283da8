// The formal-error catalogue: the first lookup (reading and translating the embedded JSON text) and a
// lookup once the tables are loaded.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/Fehlerkatalog.h"

namespace {

using namespace ravlinrules_52_0;

void BM_FirstLookup(benchmark::State& state)
{
    const std::string json = eingebetteterFehlerkatalog();
    for (auto _ : state) {
        Fehlerkatalog katalog([&json] { return json; });
        benchmark::DoNotOptimize(katalog.getRuntimeText(76));
    }
}
BENCHMARK(BM_FirstLookup)->Unit(benchmark::kMicrosecond);

void BM_LaterRuntimeLookup(benchmark::State& state)
{
    getFormalenFehlertext(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(getFormalenFehlertext(76));
    }
}
BENCHMARK(BM_LaterRuntimeLookup);

void BM_LaterPredefinedLookup(benchmark::State& state)
{
    const std::string key = "ungueltigeIBAN";
    getFormalenFehlertext(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(getVordefiniertenFehlertext(key, 603));
    }
}
BENCHMARK(BM_LaterPredefinedLookup);

} // namespace

BENCHMARK_MAIN();
