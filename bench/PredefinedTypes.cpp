// Time per value of every predefined field type on typical valid values, through the factory as the field
// formats call it. One benchmark per row of the table; the patterns and tables a verifier builds on its first
// check are built before timing starts.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "rules/verifier/IDefdatenSteuernummer.h"

namespace {

using namespace ravlinrules_52_0;

// Tax-office data that knows a few Finanzamt numbers and every abbreviation, answering as cheaply as a
// caller's lookup table would.
class BenchDefdaten : public IDefdatenSteuernummer {
public:
    const LandRecord* land(int) const override { return nullptr; }
    bool finanzamtBekannt(int finanzamt) const override { return finanzaemter.count(finanzamt) > 0; }
    const Pruefziffernverfahren* verfahren(int, int, int) const override { return nullptr; }
    std::vector<Negativmuster> negativmuster(int) const override { return {}; }
    bool kuerzelGueltig(const std::string& kuerzel) const override { return !kuerzel.empty(); }
    bool finanzamtBekanntEWAz(int) const override { return false; }

private:
    std::set<int> finanzaemter{2812, 3048, 9181, 9201};
};

const BenchDefdaten& defdaten()
{
    static const BenchDefdaten daten;
    return daten;
}

struct Fall {
    const char* typName;
    const char* wert;
    // For the types that read the tax-office data.
    const IDefdatenSteuernummer* defdaten = nullptr;
};

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> tabelle{
        {"IDNr", "86095742719"},
        {"Bundesfinanzamtsnummer", "2812", &defdaten()},
        {"Laenderkuerzel", "BY", &defdaten()},
        {"UStIdNr", "DE136695976"},
        {"UStIdNr", "NL123456782B01"},
        {"UStIdNr", "FR83404833048"},
        {"UStIdNr", "ESX1234567L"},
        {"UStIdNr", "CZ7103190006"},
        {"EMail", "hanna.quirlbach@ostwerk.example.de"},
        {"IBAN", "DE31123456780004711815"},
        {"IBAN", "FR4812345678901234567890123"},
        {"BIC", "ZORBDEHHXXX"},
        {"DATUM_MMJJ", "12.99"},
        {"DATUM_TTMMJJ", "29.02.24"},
        {"deutscheUStIdNr", "136695976"},
        {"WirtschaftsIdentifikationsnummer", "DE136695976"},
        {"StrafAktenzeichen", "2021D123412345677"},
        {"WirtschaftsIdentifikationsnummerU", "DE136695976-00001"},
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
