// The hand-written farm rule set run end to end on small data stores over the shared "Ernte" rule set: the
// rules that fire, their results and the lines they log.
#include "Hofpruefung.h"
#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/RtDataStore.h"
#include "tests/rules/eval/data/RecordingRuntimeLogger.h"
#include "tests/rules/fixture/Regelmenge.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using testing::Hofpruefung;
using Befunde = std::vector<Hofpruefung::Befund>;

// Runs the whole Hofpruefung rule set against a small store and checks which findings come back.
// Tests first fill the store through wert, all under USB 1, then call pruefe, which builds a
// controller over that same store. The findings list and the lines in the recording logger are two
// views of the same firings, and gefeuert filters the second. In a finding, 0 is a rule that holds
// and 2 one that fails.
class HofpruefungTest : public ::testing::Test {
protected:
    void wert(const std::string& name, std::vector<std::int32_t> indices, const std::string& text)
    {
        const RtInternalIdentifier identifier(name, std::move(indices), 1);
        store.registriereWert(identifier, text, text);
        store.registriereInstanz(identifier);
    }
    Befunde pruefe()
    {
        // Tracing is switched on before the controller is built, so the firing lines gefeuert
        // looks for are recorded from the first rule on.
        log.traceOn = true;
        Hofpruefung regeln(nullptr, &store, &logger, &kontext, &regelmenge.validierung());
        // The rules only increment this counter, so it has to start at 0; its final value is not
        // checked here.
        std::int64_t ausgewertet = 0;
        return regeln.pruefe(1, ausgewertet);
    }
    std::vector<std::string> gefeuert() const
    {
        std::vector<std::string> zeilen;
        for (const std::string& zeile : log.lines) {
            if (zeile.find("feuert") != std::string::npos) {
                zeilen.push_back(zeile);
            }
        }
        return zeilen;
    }

    // Declaration order matters: the store takes the rule set and the context, and the logger
    // takes the log, so those must be constructed first and destroyed last.
    fixture::Regelmenge regelmenge;
    EvaluationContext kontext;
    testing::RecordingRuntimeLogger log;
    ValidationLogger logger{log};
    RtDataStore store{regelmenge.validierung(), &kontext, nullptr};
};

// Row 1 exceeds 1000 but the lease period is given, and the sum 1500 + 200 = 1700 stays within
// 5000.
TEST_F(HofpruefungTest, ValidFormFiresNothing)
{
    wert("Hofnummer", {1, 1}, "1");
    wert("Posten", {1, 1}, "1500");
    wert("Posten", {1, 2}, "200");
    wert("Pachtzeit", {1, 1}, "20230101-20231231");
    wert("Konto", {1, 1}, "DE31123456780004711815");
    EXPECT_EQ(pruefe(), Befunde{});
    EXPECT_TRUE(gefeuert().empty());
}

// Rows 1 and 2 exceed 1000 without a lease period, row 3 with 20 does not, and 1500 + 4000 + 20 =
// 5520 exceeds 5000. The account differs from the valid one only in its last digit.
TEST_F(HofpruefungTest, EveryBrokenRuleFiresOnce)
{
    wert("Hofnummer", {1, 1}, "1");
    wert("Posten", {1, 1}, "1500");
    wert("Posten", {1, 2}, "4000");
    wert("Posten", {1, 3}, "20");
    wert("Konto", {1, 1}, "DE31123456780004711816");
    // The order is part of the expectation: row findings come first, then the sum, then the
    // account.
    const Befunde erwartet = {{"PachtzeitFehlt", 1, 1, 0},
                              {"PachtzeitFehlt", 1, 2, 0},
                              {"SummeZuHoch", 1, 0, 0},
                              {"KontoUngueltig", 1, 0, 0}};
    EXPECT_EQ(pruefe(), erwartet);
    EXPECT_EQ(gefeuert(), (std::vector<std::string>{"debug Regel 'PachtzeitFehlt' feuert fuer ''",
                                                    "debug Regel 'PachtzeitFehlt' feuert fuer ''",
                                                    "debug Regel 'SummeZuHoch' feuert fuer ''",
                                                    "debug Regel 'KontoUngueltig' feuert fuer ''"}));
}

// The amounts are unsigned: an empty row can only raise the sum, so a sum above the limit stays above it and one
// below it never counts as above.
TEST_F(HofpruefungTest, EmptyRowCannotLowerAnUnsignedSum)
{
    wert("Hofnummer", {1, 1}, "1");
    wert("Posten", {1, 1}, "5001");
    const RtInternalIdentifier leer("Posten", {1, 2}, 1);
    store.registriere(leer);
    store.registriereInstanz(leer);
    wert("Pachtzeit", {1, 1}, "20230101-20231231");
    wert("Konto", {1, 1}, "DE31123456780004711815");
    EXPECT_EQ(pruefe(), (Befunde{{"SummeZuHoch", 1, 0, 0}}));
    // The -1 layers take USB 1 and form 1 from the state passed in.
    const OXARationalNumber summe =
        Hofpruefung(nullptr, &store, &logger, &kontext, &regelmenge.validierung())
            .sum(IterationState({1, 1}, "Hof"),
                 {SemanticIndexTemplateBuilder().setName("Posten").setUsbLayer(-1).addLayer(-1).addLayer(1, 20)
                      .setRelative(true).build()});
    EXPECT_EQ(summe.getValue(), RationalNumber(5001));
    EXPECT_TRUE(summe.getMayBeLarger());
    EXPECT_FALSE(summe.getMayBeSmaller());
}

// Form 1 has no amounts and is skipped, so only the gap rule over forms 1 to 2 fires.
TEST_F(HofpruefungTest, SecondFormWithoutTheFirstIsAGap)
{
    wert("Hofnummer", {2, 1}, "1");
    wert("Posten", {2, 1}, "10");
    wert("Pachtzeit", {2, 1}, "20230101-20231231");
    wert("Konto", {2, 1}, "DE31123456780004711815");
    EXPECT_EQ(pruefe(), (Befunde{{"FormulareMitLuecke", 0, 0, 2}}));
}

} // namespace
} // namespace ravlinrules_52_0
