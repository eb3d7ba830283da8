// Exact rational arithmetic on amounts: RationalNumber, which detects every overflow, beside boost::rational over
// 64-bit integers, which detects none, on the same operands with mixed denominators; reading and writing amount
// texts; and the sum of a million amounts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <boost/rational.hpp>

#include "rules/eval/values/RationalNumber.h"

namespace {

using ravlinrules_52_0::RationalNumber;
using BoostRational = boost::rational<std::int64_t>;

constexpr std::size_t kOperanden = 1024;  // a power of two, cycled through

struct Operand {
    std::int64_t zaehler;
    std::int64_t nenner;
};

// Amounts up to a million with the denominators of amounts, shares and rates.
std::vector<Operand> operanden(std::uint64_t saat)
{
    static const std::int64_t nenner[] = {1, 2, 4, 5, 10, 100, 3, 12, 1000, 8};
    std::mt19937_64 zufall(saat);
    std::vector<Operand> liste;
    for (std::size_t i = 0; i < kOperanden; ++i) {
        const std::int64_t n = nenner[zufall() % (sizeof nenner / sizeof nenner[0])];
        const auto z = static_cast<std::int64_t>(zufall() % 200000000) - 100000000;
        liste.push_back({z == 0 ? 1 : z, n});
    }
    return liste;
}

template <typename Zahl>
std::vector<Zahl> zahlen(std::uint64_t saat)
{
    std::vector<Zahl> liste;
    for (const Operand& o : operanden(saat)) {
        liste.push_back(Zahl(o.zaehler) / Zahl(o.nenner));
    }
    return liste;
}

template <typename Zahl, typename Operation>
void zweiOperanden(benchmark::State& state, Operation operation)
{
    const std::vector<Zahl> links = zahlen<Zahl>(1);
    const std::vector<Zahl> rechts = zahlen<Zahl>(2);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(links[i], rechts[i]));
        i = (i + 1) & (kOperanden - 1);
    }
}

template <typename Zahl>
void Add(benchmark::State& state)
{
    zweiOperanden<Zahl>(state, [](const Zahl& a, const Zahl& b) { return a + b; });
}
BENCHMARK_TEMPLATE(Add, RationalNumber);
BENCHMARK_TEMPLATE(Add, BoostRational);

template <typename Zahl>
void Multiply(benchmark::State& state)
{
    zweiOperanden<Zahl>(state, [](const Zahl& a, const Zahl& b) { return a * b; });
}
BENCHMARK_TEMPLATE(Multiply, RationalNumber);
BENCHMARK_TEMPLATE(Multiply, BoostRational);

template <typename Zahl>
void Divide(benchmark::State& state)
{
    zweiOperanden<Zahl>(state, [](const Zahl& a, const Zahl& b) { return a / b; });
}
BENCHMARK_TEMPLATE(Divide, RationalNumber);
BENCHMARK_TEMPLATE(Divide, BoostRational);

template <typename Zahl>
void Less(benchmark::State& state)
{
    zweiOperanden<Zahl>(state, [](const Zahl& a, const Zahl& b) { return a < b; });
}
BENCHMARK_TEMPLATE(Less, RationalNumber);
BENCHMARK_TEMPLATE(Less, BoostRational);

void ParseAmount(benchmark::State& state)
{
    const std::string text = "1234567,89";
    for (auto _ : state) {
        benchmark::DoNotOptimize(RationalNumber(text));
    }
}
BENCHMARK(ParseAmount);

// boost::rational reads only "n/d" through a stream.
void ParseAmountBoostStream(benchmark::State& state)
{
    const std::string text = "123456789/100";
    for (auto _ : state) {
        std::istringstream eingabe(text);
        BoostRational zahl;
        eingabe >> zahl;
        benchmark::DoNotOptimize(zahl);
    }
}
BENCHMARK(ParseAmountBoostStream);

void AmountToString(benchmark::State& state)
{
    const RationalNumber zahl(std::string("1234567,891"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahl.toString(2, 0));
    }
}
BENCHMARK(AmountToString);

// boost::rational writes only "n/d" through a stream.
void AmountToStringBoostStream(benchmark::State& state)
{
    const BoostRational zahl(1234567891, 1000);
    for (auto _ : state) {
        std::ostringstream ausgabe;
        ausgabe << zahl;
        benchmark::DoNotOptimize(ausgabe.str());
    }
}
BENCHMARK(AmountToStringBoostStream);

// A million amounts with two decimal places, as a rule sums over the rows of a form.
template <typename Zahl>
void SumOfMillionAmounts(benchmark::State& state)
{
    std::mt19937_64 zufall(3);
    std::vector<Zahl> betraege;
    for (int i = 0; i < 1000000; ++i) {
        betraege.push_back(Zahl(static_cast<std::int64_t>(zufall() % 10000000) - 5000000) / Zahl(100));
    }
    for (auto _ : state) {
        Zahl summe(0);
        for (const Zahl& betrag : betraege) {
            summe += betrag;
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000000);
}
BENCHMARK_TEMPLATE(SumOfMillionAmounts, RationalNumber)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SumOfMillionAmounts, BoostRational)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
