// Loading an enumeration table of 10 000 rows into the table cache, and looking a table up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "rules/meta/ITableCache.h"

namespace {

using ravlinrules_52_0::ITableCache;
using ravlinrules_52_0::TabellenBeschreibung;

// One table in both forms: the plain text supplies the uncompressed size, the bytes are what the
// cache is given.
struct KomprimierteTabelle {
    std::string text;
    std::vector<unsigned char> daten;
};

const KomprimierteTabelle& enumeration()
{
    // Built once on the first call and kept until the program ends, so pointers into its bytes
    // stay valid.
    static const KomprimierteTabelle tabelle = [] {
        KomprimierteTabelle t;
        t.text = "Wert;Wert_Display;Wert.Kategorie\r\n";
        for (int i = 0; i < 10000; ++i) {
            const std::string nummer = std::to_string(i);
            // Row 8, for example, becomes "W8;Anzeigetext des Werts 8;K1"; the category repeats
            // every seven rows.
            t.text += "W" + nummer + ";Anzeigetext des Werts " + nummer + ";K" + std::to_string(i % 7) + "\r\n";
        }
        // compressBound gives the worst-case size for the buffer; compress2 then overwrites laenge
        // with the real size, and the second resize cuts off the unused tail.
        uLongf laenge = compressBound(t.text.size());
        t.daten.resize(laenge);
        compress2(t.daten.data(), &laenge, reinterpret_cast<const Bytef*>(t.text.data()), t.text.size(), 9);
        t.daten.resize(laenge);
        return t;
    }();
    return tabelle;
}

std::vector<TabellenBeschreibung> liste()
{
    const KomprimierteTabelle& t = enumeration();
    // The cache receives a bare pointer without a count, so the row of nulls marks the end of the
    // list.
    return {{"Enumeration", static_cast<int>(t.text.size()), static_cast<int>(t.daten.size()), t.daten.data()},
            {nullptr, 0, 0, nullptr}};
}

void BM_LoadEnumerationTable(benchmark::State& state)
{
    const std::vector<TabellenBeschreibung> zeilen = liste();
    for (auto _ : state) {
        ITableCache cache(zeilen.data());
        benchmark::DoNotOptimize(cache);
    }
    // Throughput counts uncompressed bytes, taken from the first and only real row.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * zeilen.front().unkomprimierteGroesse);
}
BENCHMARK(BM_LoadEnumerationTable)->Unit(benchmark::kMillisecond);

void BM_GetTable(benchmark::State& state)
{
    const std::vector<TabellenBeschreibung> zeilen = liste();
    const ITableCache cache(zeilen.data());
    const std::string name = "Enumeration";
    for (auto _ : state) {
        // Taking the address of the returned reference keeps a table copy out of the timing.
        benchmark::DoNotOptimize(&cache.getTable(name));
    }
}
BENCHMARK(BM_GetTable);

} // namespace

BENCHMARK_MAIN();
