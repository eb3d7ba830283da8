// Time per value of every predefined field type on typical valid values, through the factory as the field
// formats call it. One benchmark per row of the table; the patterns and tables a verifier builds on its first
// check are built before timing starts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "rules/verifier/IDefdatenSteuernummer.h"

namespace {

using namespace ravlinrules_52_0;

struct Fall {
    const char* typName;
    const char* wert;
    // For the types that read the tax-office data.
    const IDefdatenSteuernummer* defdaten = nullptr;
};

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> tabelle{
        {"EMail", "hanna.quirlbach@ostwerk.example.de"},
        {"IBAN", "DE31123456780004711815"},
        {"IBAN", "FR4812345678901234567890123"},
        {"BIC", "ZORBDEHHXXX"},
        {"IBANinternational", "DE31123456780004711815"},
        {"IBANinternational", "BR0635897932358973589793238D9"},
    };
    return tabelle;
}

void pruefe(benchmark::State& state, const Fall& fall)
{
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::instance().getVerifier(fall.typName);
    const std::string wert = fall.wert;
    if (verifier.check(wert, fall.defdaten) != 0) {
        state.SkipWithError("the value is not valid");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(verifier.check(wert, fall.defdaten));
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const Fall& fall : faelle()) {
        benchmark::RegisterBenchmark(("BM_Check/" + std::string(fall.typName) + "/" + fall.wert).c_str(), pruefe,
                                     fall);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
