// Matching a field value against a number pattern: compiled once and matched many times, against compiled for
// every match.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/NumberPatterns.h"
#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"

namespace {

using ravlinrules_52_0::MUSTER_ZAHL_KOMMA;
using ravlinrules_52_0::RegexMatch;
using ravlinrules_52_0::RegexPattern;

// Shared by the first two benchmarks, so their times differ by the pattern and not by the input.
const std::string WERT = "-1234567,89";

void BM_MatchCompiledOnce(benchmark::State& state)
{
    const RegexPattern pattern(MUSTER_ZAHL_KOMMA);
    for (auto _ : state) {
        RegexMatch match(pattern, WERT);
        benchmark::DoNotOptimize(match.matchesWhole());
    }
}
BENCHMARK(BM_MatchCompiledOnce);

void BM_MatchCompiledPerMatch(benchmark::State& state)
{
    for (auto _ : state) {
        // Built inside the timed loop, so every iteration pays for constructing and destroying the
        // pattern; the gap to BM_MatchCompiledOnce is that cost.
        const RegexPattern pattern(MUSTER_ZAHL_KOMMA);
        RegexMatch match(pattern, WERT);
        benchmark::DoNotOptimize(match.matchesWhole());
    }
}
BENCHMARK(BM_MatchCompiledPerMatch);

void BM_MatchAndReadGroups(benchmark::State& state)
{
    // Five groups: day, separator, month, separator, year. The dots are unescaped, so a separator
    // may be any character, and group 5 of 24.12.2021 is the year 2021.
    const RegexPattern pattern("([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})");
    const std::string wert = "24.12.2021";
    for (auto _ : state) {
        RegexMatch match(pattern, wert);
        benchmark::DoNotOptimize(match.matchesWhole());
        benchmark::DoNotOptimize(match.group(5));
    }
}
BENCHMARK(BM_MatchAndReadGroups);

} // namespace

BENCHMARK_MAIN();
