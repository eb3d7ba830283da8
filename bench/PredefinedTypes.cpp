// The predefined field types through the verifier factory, with the example tax-office data: one
// benchmark per row of the table below. The first run of each row warms the compiled patterns.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/defdaten/DefdatenSteuernummer.h"
#include "rules/verifier/FeldtypVordefiniertFactory.h"

namespace {

using ravlinrules_52_0::FeldtypVordefiniertFactory;
using ravlinrules_52_0::IFeldtypVordefiniert;

enum class Operation { Check, ToDataForm, ToDisplayForm };

struct Row {
    const char* name;
    const char* typName;
    Operation operation;
    const char* wert;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        {"Steuernummer/check", "Steuernummer", Operation::Check, "2812012345676"},
        {"Steuernummer/checkInvalid", "Steuernummer", Operation::Check, "2812012345675"},
        {"Steuernummer/toDataForm", "Steuernummer", Operation::ToDataForm, "12/123/45676@28"},
        {"Steuernummer/toDisplayForm", "Steuernummer", Operation::ToDisplayForm, "2812012345676"},
        {"Bundessteuernummer/check", "Bundessteuernummer", Operation::Check, "9116081508157"},
        {"EinheitswertAktenzeichen/check", "EinheitswertAktenzeichen", Operation::Check, "9102481508151234566"},
        {"EinheitswertAktenzeichen/checkCityState", "EinheitswertAktenzeichen", Operation::Check, "2457012345679"},
        {"EinheitswertAktenzeichen/toDataForm", "EinheitswertAktenzeichen", Operation::ToDataForm,
         "102-815-0815-123-456-6@BY"},
    };
    return table;
}

void run(benchmark::State& state, const Row& row) {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::instance().getVerifier(row.typName);
    const auto* defdaten = &tovi::host::DefdatenSteuernummer::instance();
    const std::string wert = row.wert;
    for (auto _ : state) {
        switch (row.operation) {
        case Operation::Check:
            benchmark::DoNotOptimize(verifier.check(wert, defdaten));
            break;
        case Operation::ToDataForm:
            benchmark::DoNotOptimize(verifier.convertToDataForm(wert, defdaten));
            break;
        case Operation::ToDisplayForm:
            benchmark::DoNotOptimize(verifier.convertToDisplayForm(wert, defdaten));
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    for (const Row& row : rows()) {
        benchmark::RegisterBenchmark(row.name, [&row](benchmark::State& state) { run(state, row); });
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
