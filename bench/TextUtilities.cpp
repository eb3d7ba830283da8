// Throughput of the text utilities on field values of the size the checks and the print
// preparation handle: character lookup, case mapping, legal-text checks, trimming and number
// conversions.
#include "util/CaseMapping.h"
#include "util/CharacterTable.h"
#include "util/FromString.h"
#include "util/LegalText.h"
#include "util/NumberText.h"
#include "util/TextTrim.h"
#include "util/ToString.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tovi::util;

// The literal is split after \x9F because a hex escape takes in every hex digit that follows, and
// the next letter, e, is one. The text mixes ASCII with two-byte characters and the three-byte
// euro sign.
const std::string kGermanText = "Stra\xC3\x9F" "enverkehrs\xC3\xA4mter in M\xC3\xBCnchen und \xC3\x96sterreich, "
                                "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE2\x82\xAC 12,50";

void LookupDirectRow(benchmark::State& state)
{
    CodePoint c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookupCharacter(c));
        // The mask wraps the code point from 511 back to 0, so the loop cycles through 512 values
        // without a branch.
        c = static_cast<CodePoint>((c + 1) & 0x1FF);
    }
}
BENCHMARK(LookupDirectRow);

// The sorted part is searched linearly; the euro sign is its last row.
void LookupSortedRowWorstCase(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookupCharacter(0x20AC));
    }
}
BENCHMARK(LookupSortedRowWorstCase);

void ToLower(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(toLower(kGermanText));
    }
    // Counts UTF-8 bytes, not characters: an umlaut adds two, the euro sign three.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kGermanText.size()));
}
BENCHMARK(ToLower);

void IsLegalTextRestricted(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(isLegalText(kGermanText, true));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kGermanText.size()));
}
BENCHMARK(IsLegalTextRestricted);

void Trim(benchmark::State& state)
{
    // Put together before the loop so that only trimming is timed; there is whitespace to remove
    // at both ends.
    const std::string text = "  \t" + kGermanText + " \r\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(trim(text));
    }
}
BENCHMARK(Trim);

void ToIntAndBack(benchmark::State& state)
{
    for (auto _ : state) {
        // The parsed number feeds the formatter, so one iteration covers both directions.
        benchmark::DoNotOptimize(toString(toInt("-1234567")));
    }
}
BENCHMARK(ToIntAndBack);

void ToDouble(benchmark::State& state)
{
    for (auto _ : state) {
        // The input has a blank on each side and a decimal comma, so the time includes dealing
        // with them.
        benchmark::DoNotOptimize(toDouble(" 1234,56 "));
    }
}
BENCHMARK(ToDouble);

void NormalizeDecimalText(benchmark::State& state)
{
    for (auto _ : state) {
        // Times two steps as a chain: the normalized text is the input of the grouping. The value
        // brings a leading blank, a sign and surplus zeros.
        benchmark::DoNotOptimize(groupThousands(normalizeDecimalText(" -0001234567,89")));
    }
}
BENCHMARK(NormalizeDecimalText);

} // namespace

BENCHMARK_MAIN();
