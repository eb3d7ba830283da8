// The formal check of typical valid values by their field formats: a money amount, a string with a pattern, a
// closed enumeration of 1,000 values and a date, each in data form and, where it differs, in display form.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/eval/data/DatenImpl.h"
#include "rules/eval/data/ErgebnisFacade.h"
#include "rules/eval/data/LoggerImpl.h"
#include "rules/eval/data/ValidationLogger.h"
#include "rules/eval/identifiers/RtExternalIdentifier.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/format/FormatDefinitionZahl.h"

namespace {

using namespace ravlinrules_52_0;

// Checks one value again and again; a check that fails stops the benchmark.
void pruefeWiederholt(benchmark::State& state, const IFormatDefinition& format, const std::string& wert,
                      const DarstellungsInformation& darstellung)
{
    // Everything a check needs is built once before the loop, so the timing covers pruefe alone.
    const DarstellungsKontext kontext(',', darstellung, 2021);
    LoggerImpl loggerImpl;
    ValidationLogger logger(loggerImpl);
    ErgebnisFacade ergebnis;
    DatenImpl daten;
    const RtExternalIdentifier identifier("/Formular/Feld", {1}, 1);
    // ctx is given the addresses of the locals above, which are declared before it and so outlive
    // it. The same ctx serves each iteration.
    FormalCheckContext ctx(wert, &identifier, &ergebnis, false, &kontext, nullptr, &logger, &daten);
    for (auto _ : state) {
        if (format.pruefe(ctx, nullptr) != 0) {
            // SkipWithError does not leave the loop by itself, so the break has to follow it.
            state.SkipWithError("the value does not pass");
            break;
        }
    }
}

// Display settings under which 24 December 2021 is written "24.12.2021": day, month, year, parted
// by dots.
DarstellungsInformation deutsch()
{
    DarstellungsInformation info;
    info.set("DatumTrenner", ".");
    info.set("DatumBereichTrenner", "-");
    info.set("DatumReihenfolge", "TMJ");
    return info;
}

void BM_Geldbetrag(benchmark::State& state)
{
    const ZahlBeschreibung betrag{true, true, false, 11, 2, -1, -1, -1, -1, -1, 1, "-99999999.99", "99999999999.99"};
    pruefeWiederholt(state, FormatDefinitionZahl(&betrag), "1234,56", DarstellungsInformation());
}
BENCHMARK(BM_Geldbetrag);

void BM_StringMitMuster(benchmark::State& state)
{
    // The value fills the pattern exactly: 4 letters, a hyphen, 6 digits, a hyphen and 28 letters
    // or spaces make 40 characters, the upper limit given here.
    const StringBeschreibung kennung{1, 40, 1, 40, "[A-Z]{4}-[0-9]{6}-[A-Za-z ]{28}", "", false, false};
    pruefeWiederholt(state, FormatDefinitionString(&kennung), "ABCD-123456-Hafenstrasse Quelmor Nord ab",
                     DarstellungsInformation());
}
BENCHMARK(BM_StringMitMuster);

void BM_Enumeration1000(benchmark::State& state)
{
    std::vector<std::string> texte;
    for (int i = 0; i < 1000; ++i) {
        texte.push_back("Wert" + std::to_string(i));
    }
    std::vector<const char*> werte;
    // The pointers are taken only once texte is complete: a push_back that reallocates moves the
    // strings, and pointers from c_str() taken earlier could dangle.
    for (const std::string& text : texte) {
        werte.push_back(text.c_str());
    }
    // The description receives only werte.data() and no count, so a null pointer marks the end of
    // the list.
    werte.push_back(nullptr);
    const EnumerationBeschreibung liste{"", werte.data(), nullptr, nullptr, nullptr, ""};
    // "Wert517" is entry 518 of 1,000, just past the middle of the list.
    pruefeWiederholt(state, FormatDefinitionString(&liste), "Wert517", DarstellungsInformation());
}
BENCHMARK(BM_Enumeration1000);

void BM_DatumDatenform(benchmark::State& state)
{
    const DatumBeschreibung datum{"yyyyMMdd", false, 0};
    pruefeWiederholt(state, FormatDefinitionDatum(&datum), "20211224", DarstellungsInformation());
}
BENCHMARK(BM_DatumDatenform);

void BM_DatumAnzeigeform(benchmark::State& state)
{
    const DatumBeschreibung datum{"yyyyMMdd", false, 0};
    // The same date and description as in BM_DatumDatenform, so the two timings differ only by the
    // written form and its display settings.
    pruefeWiederholt(state, FormatDefinitionDatum(&datum), "24.12.2021", deutsch());
}
BENCHMARK(BM_DatumAnzeigeform);

} // namespace

BENCHMARK_MAIN();
