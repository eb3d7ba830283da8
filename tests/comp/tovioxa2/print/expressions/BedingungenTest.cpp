// The watermark conditions' decision table, and the condition helpers on data items.
#include "comp/tovioxa2/print/expressions/BedingungUtil.h"
#include "comp/tovioxa2/print/expressions/Bedingung_istVorschau.h"
#include "comp/tovioxa2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "../PrintStateFixture.h"

#include "host/print/PrintException.h"

namespace tovi::print2 {
namespace {

// Adds a way to set the four inputs of the watermark conditions in the global variables of the
// print state.
class Bedingungen : public testing::PrintStateFixture {
protected:
    // A null pointer leaves its variable unset, while "" sets it to an empty string, so the table
    // can tell the two apart. The print mode is written in every case.
    void set(const char* betriebsmodus, const char* dokumentTyp, int druckmodus, const char* signiert)
    {
        if (betriebsmodus) {
            globals->setStringVariable("export.toviprint.betriebsmodus", betriebsmodus);
        }
        if (dokumentTyp) {
            globals->setStringVariable("export.dokument.typ", dokumentTyp);
        }
        globals->setIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
        if (signiert) {
            globals->setStringVariable("export.steuerfall.istSigniert", signiert);
        }
    }
};

TEST_F(Bedingungen, DecisionTable)
{
    // In these rows nichtFuerFA holds just for client, mode 2, signed "ja" and a type other than
    // FZD. vorschau holds for client or unbekannt in modes 0, 1 and 3, again not for FZD, and the
    // signature plays no part. "Client" shows that the case of the letters matters.
    const struct {
        const char* betriebsmodus;
        const char* dokumentTyp;
        int druckmodus;
        const char* signiert;
        bool nichtFuerFA;
        bool vorschau;
    } cases[] = {
        {"client", nullptr, 2, "ja", true, false},
        {"client", "", 2, "ja", true, false},
        {"client", "", 2, "nein", false, false},
        {"client", "", 1, "ja", false, true},
        {"client", "", 0, "nein", false, true},
        {"client", "", 3, "ja", false, true},
        {"client", "FZD", 2, "ja", false, false},
        {"client", "FZD", 1, "ja", false, false},
        {"client", "FZDoMStB", 2, "ja", true, false},
        {"client", "KEeU", 1, "ja", false, true},
        {"server", "", 2, "ja", false, false},
        {"server", "", 1, "ja", false, false},
        {"unbekannt", "", 1, "ja", false, true},
        {"unbekannt", "", 0, "ja", false, true},
        {"unbekannt", "", 3, "ja", false, true},
        {"unbekannt", "", 2, "ja", false, false},
        {nullptr, "", 1, "ja", false, false},
        {"Client", "", 1, "ja", false, false},
    };
    for (const auto& c : cases) {
        // Fresh variables for each row: where a row has nullptr, the value of the row before would
        // otherwise still be set. As globals then points to a new object, it is registered with
        // state again.
        globals.reset(new FormatStateVariables);
        state.setVariables(kScopeGlobal, globals);
        set(c.betriebsmodus, c.dokumentTyp, c.druckmodus, c.signiert);
        Bedingung_nichtFuerFABestimmt nichtFuerFA;
        Bedingung_istVorschau vorschau;
        const std::string label = std::string(c.betriebsmodus ? c.betriebsmodus : "-") + "/" +
                                  (c.dokumentTyp ? c.dokumentTyp : "-") + "/" + std::to_string(c.druckmodus);
        EXPECT_EQ(nichtFuerFA.evaluate(state, ""), c.nichtFuerFA) << label;
        EXPECT_EQ(vorschau.evaluate(state, ""), c.vorschau) << label;
    }
}

TEST_F(Bedingungen, WithoutGlobalVariablesAbortThePrint)
{
    FormatState empty;
    Bedingung_istVorschau vorschau;
    // Caught by hand because the message is compared as well; FAIL() reports the case where
    // evaluate returns normally.
    try {
        vorschau.evaluate(empty, "");
        FAIL() << "no exception";
    } catch (const PrintException& e) {
        EXPECT_STREQ(e.what(), "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.");
    }
    // The failed access is also logged at level 4, so the exception is not the only trace.
    EXPECT_TRUE(logged(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung "
                          "wird ignoriert!"));
    Bedingung_nichtFuerFABestimmt nichtFuerFA;
    EXPECT_THROW(nichtFuerFA.evaluate(empty, ""), PrintException);
}

TEST_F(Bedingungen, DataItemTests)
{
    const BaseIntrusivePtr<DataItem> none;
    EXPECT_FALSE(hatKennzahl(none));
    EXPECT_TRUE(logged(1, "keine Daten vorhanden"));

    // One item is used for the rest of the test and gains its values step by step, so each check
    // also relies on the setters before it.
    BaseIntrusivePtr<DataItem> item(new DataItem("item"));
    EXPECT_FALSE(hatKennzahl(item));
    EXPECT_FALSE(istMziEins(item));
    EXPECT_TRUE(logged(1, "kein Mzi"));
    item->setKennzahl("12");
    EXPECT_TRUE(hatKennzahl(item));
    EXPECT_TRUE(logged(1, "eine kennzahl vorhanden "));

    // Emptied so that the next check can show that a Mzi of 2 is refused without a log entry,
    // whereas a missing one is logged.
    host::hostLogger().clear();
    item->setMzi(2);
    EXPECT_FALSE(istMziEins(item));
    EXPECT_TRUE(host::hostLogger().entries().empty());
    item->setMzi(1);
    EXPECT_TRUE(istMziEins(item));

    EXPECT_FALSE(hatUsb(item, state));
    EXPECT_TRUE(logged(1, "hat kein USB"));
    item->setUsb(3);
    EXPECT_TRUE(hatUsb(item, state));
    // The item still has its USB value here, so it is the document type alone that turns the
    // result to false.
    for (const char* typ : {"FZD", "FZDoMStB", "KEeU"}) {
        globals->setStringVariable("export.dokument.typ", typ);
        EXPECT_FALSE(hatUsb(item, state)) << typ;
    }
    // KE is also the start of KEeU, yet it does not block the value: the type is compared as a
    // whole.
    globals->setStringVariable("export.dokument.typ", "KE");
    EXPECT_TRUE(hatUsb(item, state));
    // A state without variables and services gives false here and no exception, unlike the
    // watermark conditions.
    EXPECT_FALSE(hatUsb(item, FormatState()));
}

TEST_F(Bedingungen, SachbereichWechsel)
{
    EXPECT_FALSE(istSachbereichGewechselt(state));
    EXPECT_TRUE(logged(1, "keine Daten vorhanden"));
    BaseIntrusivePtr<DataItem> item(new DataItem("item"));
    // The service refers to this same item, so the later setSachbereich calls are seen without
    // setting it again.
    service->setCurrentDataItem(item);
    EXPECT_FALSE(istSachbereichGewechselt(state));
    EXPECT_TRUE(logged(1, "Kein aktueller Sachbereich"));
    item->setSachbereich("A");
    // With no earlier value stored, a first Sachbereich counts as a change.
    EXPECT_TRUE(istSachbereichGewechselt(state));
    EXPECT_TRUE(logged(1, "Kein vorangangener Sachbereich"));
    globals->setStringVariable(getContext_KEY_LETZTER_SB(), "A");
    host::hostLogger().clear();
    EXPECT_FALSE(istSachbereichGewechselt(state));
    EXPECT_TRUE(logged(1, "Letzter Sachbereich ist=A"));
    item->setSachbereich("B");
    EXPECT_TRUE(istSachbereichGewechselt(state));
    EXPECT_TRUE(logged(1, "Aktueller Sachbereich ist=B"));
    // The condition only compares: after the change to B was reported the stored value is still A,
    // so storing the new one is left to other code.
    EXPECT_EQ(global(getContext_KEY_LETZTER_SB()), "A");

    // Has the global variables but no data-set service. The condition then logs at level 4 and
    // gives false instead of throwing.
    FormatState withoutService;
    withoutService.setVariables(kScopeGlobal, globals);
    EXPECT_FALSE(istSachbereichGewechselt(withoutService));
    EXPECT_TRUE(logged(4, "Kann Service " + DataSetServiceToViDataImpl::getDataSetServiceName() +
                              " zum Zugriff auf ToViData nicht auffinden - Bedingung wird ignoriert"));
}

} // namespace
} // namespace tovi::print2
