// The value types under load: marked number addition beside plain RationalNumber addition, 10^4 values folded by a
// combiner, month steps and month differences over a century, and hits of the compiled-pattern cache on one and
// on eight threads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rules/eval/controller/RegexPatternCache.h"
#include "rules/eval/values/DateOperations.h"
#include "rules/eval/values/NumberCombiner.h"
#include "rules/eval/values/OXARationalNumber.h"
#include "rules/format/DateTimeUtil.h"

namespace {

using namespace ravlinrules_52_0;

constexpr std::size_t kOperanden = 1024;  // a power of two, cycled through

// Amounts with two decimal places, every fourth marked as an empty field counted as zero.
std::vector<OXARationalNumber> betraege(std::uint64_t saat, std::size_t anzahl)
{
    std::mt19937_64 zufall(saat);
    std::vector<OXARationalNumber> liste;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const auto cent = static_cast<std::int64_t>(zufall() % 20000000) - 10000000;
        const bool leer = i % 4 == 3;
        liste.emplace_back(leer ? RationalNumber() : RationalNumber(cent) / RationalNumber(100), false, leer, leer,
                           false);
    }
    return liste;
}

void AddMarkedNumbers(benchmark::State& state)
{
    const std::vector<OXARationalNumber> links = betraege(1, kOperanden);
    const std::vector<OXARationalNumber> rechts = betraege(2, kOperanden);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(links[i] + rechts[i]);
        i = (i + 1) & (kOperanden - 1);
    }
}
BENCHMARK(AddMarkedNumbers);

void AddPlainRationalNumbers(benchmark::State& state)
{
    std::vector<RationalNumber> links;
    std::vector<RationalNumber> rechts;
    for (const OXARationalNumber& x : betraege(1, kOperanden)) {
        links.push_back(x.getValue());
    }
    for (const OXARationalNumber& x : betraege(2, kOperanden)) {
        rechts.push_back(x.getValue());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(links[i] + rechts[i]);
        i = (i + 1) & (kOperanden - 1);
    }
}
BENCHMARK(AddPlainRationalNumbers);

// 10^4 amounts of one field summed, the empty ones skipped as undetermined.
void SumCombinerOfTenThousand(benchmark::State& state)
{
    const std::vector<OXARationalNumber> werte = betraege(3, 10000);
    for (auto _ : state) {
        NumberCombiner::SummeCombiner summe;
        for (const OXARationalNumber& wert : werte) {
            summe.add(wert, nullptr, true);
        }
        benchmark::DoNotOptimize(summe.result(false));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
}
BENCHMARK(SumCombinerOfTenThousand)->Unit(benchmark::kMicrosecond);

void AddCenturyOfMonths(benchmark::State& state)
{
    const OXADate start(DateTimeUtil::makeDate(31, 1, 1950), false, false);
    const OXARationalNumber monate(1200, false, false, false, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(addToDate(start, monate, DateUnit::MONAT));
    }
}
BENCHMARK(AddCenturyOfMonths);

void MonthsDifferenceOverACentury(benchmark::State& state)
{
    const OXADate von(DateTimeUtil::makeDate(31, 1, 1950), false, false);
    const OXADate bis(DateTimeUtil::makeDate(30, 12, 2049), false, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dateDifference(von, bis, DateUnit::MONAT));
    }
}
BENCHMARK(MonthsDifferenceOverACentury);

// Sixteen patterns of verifiers and formats, all compiled before the timing starts.
void PatternCacheHit(benchmark::State& state)
{
    static const std::vector<std::string> muster = [] {
        std::vector<std::string> texte;
        for (int i = 0; i < 16; ++i) {
            texte.push_back("[A-Z]{2}[0-9]{" + std::to_string(i + 1) + "}");
        }
        return texte;
    }();
    RegexPatternCache& cache = RegexPatternCache::instance();
    for (const std::string& text : muster) {
        cache.get(text);
    }
    std::size_t i = static_cast<std::size_t>(state.thread_index());
    for (auto _ : state) {
        benchmark::DoNotOptimize(&cache.get(muster[i & 15]));
        ++i;
    }
}
BENCHMARK(PatternCacheHit);
BENCHMARK(PatternCacheHit)->Threads(8)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
