// Time per value of every predefined field type on typical valid values, through the factory as the field
// formats call it. One benchmark per row of the table; the patterns and tables a verifier builds on its first
// check are built before timing starts. The tax-number types read the example tax-office data of the host.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "host/defdaten/DefdatenSteuernummer.h"
#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "rules/verifier/IDefdatenSteuernummer.h"

namespace {

using namespace ravlinrules_52_0;

enum class Operation { Check, ToDataForm, ToDisplayForm };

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
    Operation operation = Operation::Check;
};

const char* name(Operation operation)
{
    switch (operation) {
    case Operation::Check:
        return "BM_Check/";
    case Operation::ToDataForm:
        return "BM_ToDataForm/";
    case Operation::ToDisplayForm:
        return "BM_ToDisplayForm/";
    }
    return "";
}

const std::vector<Fall>& faelle()
{
    const IDefdatenSteuernummer* beispiel = &tovi::host::DefdatenSteuernummer::instance();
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
        {"Steuernummer", "2812012345676", beispiel},
        {"Steuernummer", "12/123/45676@28", beispiel, Operation::ToDataForm},
        {"Steuernummer", "2812012345676", beispiel, Operation::ToDisplayForm},
        {"Bundessteuernummer", "9116081508157", beispiel},
        {"EinheitswertAktenzeichen", "9102481508151234566", beispiel},
        {"EinheitswertAktenzeichen", "2457012345679", beispiel},
        {"EinheitswertAktenzeichen", "102-815-0815-123-456-6@BY", beispiel, Operation::ToDataForm},
    };
    return tabelle;
}

// The check's id, or for a conversion 0 when it gives no error text.
int fuehreAus(const IFeldtypVordefiniert& verifier, const std::string& wert, const Fall& fall)
{
    switch (fall.operation) {
    case Operation::Check:
        return verifier.check(wert, fall.defdaten);
    case Operation::ToDataForm:
        return verifier.convertToDataForm(wert, fall.defdaten).second.empty() ? 0 : 1;
    case Operation::ToDisplayForm:
        return verifier.convertToDisplayForm(wert, fall.defdaten).second.empty() ? 0 : 1;
    }
    return 1;
}

void pruefe(benchmark::State& state, const Fall& fall)
{
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::instance().getVerifier(fall.typName);
    const std::string wert = fall.wert;
    if (fuehreAus(verifier, wert, fall) != 0) {
        state.SkipWithError("the value is not valid");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(fuehreAus(verifier, wert, fall));
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const Fall& fall : faelle()) {
        benchmark::RegisterBenchmark((name(fall.operation) + std::string(fall.typName) + "/" + fall.wert).c_str(),
                                     pruefe, fall);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
