// Reading a typical date value by its pattern, checked and unchecked, writing it back, and converting it to its
// display form.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/DatePatternParser.h"
#include "rules/format/DateTimeUtil.h"

namespace {

using namespace ravlinrules_52_0;

// Value and pattern match piece by piece: 24 to dd, 12 to MM, 2021 to yyyy. The pair is built
// during static initialisation, so no benchmark below times its construction.
const WertUndMuster DATUM{"24.12.2021", "dd.MM.yyyy"};

void BM_BaueDatumsteile(benchmark::State& state)
{
    for (auto _ : state) {
        // DoNotOptimize keeps the result observable; without it the compiler could drop work whose
        // result nobody reads.
        benchmark::DoNotOptimize(DatePatternParser::baueDatumsteile(DATUM));
    }
}
BENCHMARK(BM_BaueDatumsteile);

void BM_ParseGeprueft(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(DatePatternParser::parseGeprueft(DATUM));
    }
}
BENCHMARK(BM_ParseGeprueft);

void BM_ParseDateOhneJahr(benchmark::State& state)
{
    // The pattern has no year, so the caller supplies 2021 as a separate argument.
    const WertUndMuster tagMonat{"24.12.", "dd.MM."};
    for (auto _ : state) {
        benchmark::DoNotOptimize(DateTimeUtil::parseDate(tagMonat, 2021));
    }
}
BENCHMARK(BM_ParseDateOhneJahr);

void BM_Formatiere(benchmark::State& state)
{
    // Parsed once before the loop, so that only the writing is timed: 24.12.2021 goes out as
    // 20211224.
    const auto zeitpunkt = DatePatternParser::parseGeprueft(DATUM);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DatePatternParser::formatiere(zeitpunkt, "yyyyMMdd"));
    }
}
BENCHMARK(BM_Formatiere);

void BM_DatenZuAnzeige(benchmark::State& state)
{
    // The settings must be complete before the context is built from them. Declared first, they
    // also outlive it.
    DarstellungsInformation info;
    info.set(DarstellungsInformation::KEY_DatumTrenner, ".");
    info.set(DarstellungsInformation::KEY_DatumBereichTrenner, "-");
    info.set(DarstellungsInformation::KEY_DatumReihenfolge, "TMJ");
    const DarstellungsKontext kontext('.', info, 2021);
    const std::string wert = "20211224";
    for (auto _ : state) {
        benchmark::DoNotOptimize(kontext.datenZuAnzeige(wert, "yyyyMMdd", false));
    }
}
BENCHMARK(BM_DatenZuAnzeige);

void BM_MusterZuRegex(benchmark::State& state)
{
    for (auto _ : state) {
        // Only the pattern goes in; the date value plays no part here.
        benchmark::DoNotOptimize(DatePatternParser::musterZuRegex(DATUM.muster));
    }
}
BENCHMARK(BM_MusterZuRegex);

} // namespace

BENCHMARK_MAIN();
