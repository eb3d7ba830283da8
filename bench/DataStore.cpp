// The runtime data store: value look-ups (at random and in order) and existence tests as the store grows from 10^3
// to 10^6 instances, group references resolved through index-field values, registration throughput and the memory
// an instance takes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rules/eval/store/RtDataStore.h"
#include "rules/eval/store/SeitenSpeicher.h"
#include "tests/rules/fixture/Regelmenge.h"

namespace {

using ravlinrules_52_0::IndexCode::None;
using ravlinrules_52_0::RtDataStore;
using ravlinrules_52_0::RtInternalIdentifier;
using ravlinrules_52_0::SemanticIndexSpec;
using ravlinrules_52_0::fixture::Regelmenge;

constexpr std::int32_t kZeilen = 1000;

// The farms' table rows and children of the shared test rule set, far more of them than it declares: the store
// takes the numbers it is given.

// Instance i of the farm's table: form repetition i / 1000 + 1, row i % 1000 + 1.
RtInternalIdentifier posten(std::int64_t i)
{
    return RtInternalIdentifier("Posten", {static_cast<std::int32_t>(i / kZeilen) + 1,
                                           static_cast<std::int32_t>(i % kZeilen) + 1}, 1);
}

void fuelle(RtDataStore& store, std::int64_t anzahl)
{
    for (std::int64_t i = 0; i < anzahl; ++i) {
        const RtInternalIdentifier identifier = posten(i);
        store.registriereWert(identifier, "Betrag", "Betrag");
        store.registriereInstanz(identifier);
    }
}

struct Bestand {
    Regelmenge regeln;
    std::unique_ptr<RtDataStore> store;
};

// One filled store per size, built at its first use and kept for the other benchmarks.
RtDataStore& storeMit(std::int64_t anzahl)
{
    static std::map<std::int64_t, std::unique_ptr<Bestand>> bestaende;
    std::unique_ptr<Bestand>& bestand = bestaende[anzahl];
    if (!bestand) {
        bestand = std::make_unique<Bestand>();
        bestand->store = std::make_unique<RtDataStore>(bestand->regeln.validierung(), nullptr, nullptr);
        fuelle(*bestand->store, anzahl);
    }
    return *bestand->store;
}

// Stored identifiers picked at random, so that the look-ups do not walk the tables in order.
std::vector<RtInternalIdentifier> stichprobe(std::int64_t anzahl)
{
    std::mt19937_64 zufall(42);
    std::uniform_int_distribution<std::int64_t> verteilung(0, anzahl - 1);
    std::vector<RtInternalIdentifier> ergebnis;
    for (int i = 0; i < 4096; ++i) {
        ergebnis.push_back(posten(verteilung(zufall)));
    }
    return ergebnis;
}

void BM_GetWert(benchmark::State& state)
{
    const RtDataStore& store = storeMit(state.range(0));
    const std::vector<RtInternalIdentifier> gesucht = stichprobe(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        // The value's length, so that the value itself is read, as a caller reads it.
        benchmark::DoNotOptimize(store.getWert(gesucht[i++ % gesucht.size()]).size());
    }
}
BENCHMARK(BM_GetWert)->RangeMultiplier(10)->Range(1000, 1000000);

// As rule evaluation asks: every instance in identifier order, the order of the rows. The identifiers asked for are
// made a window at a time outside the timing, so that, as in an evaluation that builds each one as it goes, they
// are at hand when asked for.
void BM_GetWertGeordnet(benchmark::State& state)
{
    const RtDataStore& store = storeMit(state.range(0));
    std::vector<RtInternalIdentifier> fenster;
    std::int64_t naechster = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        if (i == fenster.size()) {
            state.PauseTiming();
            fenster.clear();
            for (int k = 0; k < 4096; ++k, naechster = (naechster + 1) % state.range(0)) {
                fenster.push_back(posten(naechster));
            }
            i = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(store.getWert(fenster[i++]));
    }
}
BENCHMARK(BM_GetWertGeordnet)->RangeMultiplier(10)->Range(1000, 1000000);

void BM_HatWert(benchmark::State& state)
{
    const RtDataStore& store = storeMit(state.range(0));
    const std::vector<RtInternalIdentifier> gesucht = stichprobe(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.hatWert(gesucht[i++ % gesucht.size()]));
    }
}
BENCHMARK(BM_HatWert)->RangeMultiplier(10)->Range(1000, 1000000);

void BM_Existiert(benchmark::State& state)
{
    const RtDataStore& store = storeMit(state.range(0));
    const std::vector<RtInternalIdentifier> gesucht = stichprobe(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.existiert(gesucht[i++ % gesucht.size()], true));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Existiert)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oLogN);

// A child found by its number among as many children as the store has instances.
void BM_ExistiertGruppenbezug(benchmark::State& state)
{
    const Regelmenge regeln;
    RtDataStore store(regeln.validierung(), nullptr, nullptr);
    const std::int32_t kinder = static_cast<std::int32_t>(state.range(0));
    for (std::int32_t k = 1; k <= kinder; ++k) {
        const RtInternalIdentifier nr("KindNr", {1, k, 1}, None);
        store.registriereWert(nr, std::to_string(k), std::to_string(k));
        store.registriereInstanz(nr);
        store.registriereInstanz(RtInternalIdentifier("KindVorname", {1, k, 1}, None));
    }
    std::mt19937 zufall(7);
    std::uniform_int_distribution<std::int32_t> verteilung(1, kinder);
    std::vector<RtInternalIdentifier> gesucht;
    for (int i = 0; i < 1024; ++i) {
        gesucht.emplace_back("KindVorname", RtInternalIdentifier::Indices{1, -4, 1}, None,
                             SemanticIndexSpec(std::to_string(verteilung(zufall))), "");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.existiert(gesucht[i++ % gesucht.size()], false));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExistiertGruppenbezug)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oLogN);

// The bytes the heap hands out, the large blocks it maps on their own and the store's own mappings included.
std::size_t belegteBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + ravlinrules_52_0::SeitenSpeicher::gemappteBytes();
}

// Registering a value and its instance; bytes per instance as the heap grows while the store fills.
void BM_Registrierung(benchmark::State& state)
{
    const std::int64_t anzahl = state.range(0);
    std::size_t bytes = 0;
    const Regelmenge regeln;
    for (auto _ : state) {
        const std::size_t vorher = belegteBytes();
        {
            RtDataStore store(regeln.validierung(), nullptr, nullptr);
            fuelle(store, anzahl);
            bytes = belegteBytes() - vorher;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.counters["BytesJeInstanz"] = static_cast<double>(bytes) / static_cast<double>(anzahl);
}
BENCHMARK(BM_Registrierung)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
