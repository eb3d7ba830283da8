// The hand-written farm rule set over stores of 10^3 to 10^5 table rows: rules evaluated per second and how the
// time of a whole evaluation grows with the rows (it should grow linearly).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "rules/eval/data/LoggerImpl.h"
#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/RtDataStore.h"
#include "tests/rules/eval/controller/Hofpruefung.h"
#include "tests/rules/fixture/Regelmenge.h"

namespace {

using namespace ravlinrules_52_0;

// One farm form with `zeilen` amounts, every tenth above 1000, the lease period and the account given.
struct Bestand {
    explicit Bestand(std::int32_t zeilen)
    {
        wert("Hofnummer", {1, 1}, "1");
        wert("Pachtzeit", {1, 1}, "20230101-20231231");
        wert("Konto", {1, 1}, "DE31123456780004711815");
        for (std::int32_t zeile = 1; zeile <= zeilen; ++zeile) {
            wert("Posten", {1, zeile}, std::to_string(zeile % 10 == 0 ? 1500 : zeile % 900));
        }
    }
    void wert(const std::string& name, std::vector<std::int32_t> indices, const std::string& text)
    {
        const RtInternalIdentifier identifier(name, std::move(indices), 1);
        store.registriereWert(identifier, text, text);
        store.registriereInstanz(identifier);
    }

    fixture::Regelmenge regelmenge;
    EvaluationContext kontext;
    LoggerImpl stumm;
    ValidationLogger logger{stumm};
    RtDataStore store{regelmenge.validierung(), &kontext, nullptr};
};

void BM_Hofpruefung(benchmark::State& state)
{
    Bestand bestand(static_cast<std::int32_t>(state.range(0)));
    std::int64_t ausgewertet = 0;
    for (auto _ : state) {
        testing::Hofpruefung regeln(nullptr, &bestand.store, &bestand.logger, &bestand.kontext,
                                    &bestand.regelmenge.validierung());
        benchmark::DoNotOptimize(regeln.pruefe(1, ausgewertet));
    }
    state.counters["rules"] = benchmark::Counter(static_cast<double>(ausgewertet), benchmark::Counter::kIsRate);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Hofpruefung)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
