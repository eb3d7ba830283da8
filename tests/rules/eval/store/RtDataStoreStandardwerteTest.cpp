// Default values of index fields taken over by the data store, and values read through a column of the field's
// enumeration.
#include "rules/eval/store/RtDataStore.h"

#include "rules/eval/store/EvaluationContext.h"
#include "rules/format/DarstellungsKontext.h"
#include "tests/rules/eval/KleineRegelmenge.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using testing::KleineRegelmenge;

// Stores values of animal groups in the small rule set and checks what uebernehmeStandardwerte
// adds and what a column read returns. The identifiers built here carry no USB; their first index
// is the farm, the second the group instance. A default is filled in from the instances already
// known, so values have to be registered before the defaults are taken over.
RtInternalIdentifier tier(const std::string& name, std::vector<std::int32_t> indices, std::string spalte = "")
{
    return RtInternalIdentifier(name, std::move(indices), IndexCode::None, SemanticIndexSpec(), std::move(spalte));
}

TEST(RtDataStoreStandardwerte, DefaultOfASingleGroupInstanceIsStoredInDisplayAndRawForm)
{
    KleineRegelmenge regeln;
    EvaluationContext kontext;
    // With this setting the default Rind gets the display text Rinder, while its raw text stays as
    // it is.
    kontext.darstellung.set(DarstellungsInformation::KEY_KonvertiereEnumerationen, "j");
    const DarstellungsKontext darstellung(',', kontext.darstellung, 2024);
    RtDataStore store(regeln, &kontext, &darstellung);
    // The weight makes group instance 2 of farm 1 known. Its TierArt has no value yet, which
    // leaves room for the default.
    store.registriereWert(tier("TierGewicht", {1, 2, 1}), "350", "350");
    store.uebernehmeStandardwerte();
    EXPECT_EQ(store.getWert(tier("TierArt", {1, 2, 1})), "Rind");
    EXPECT_EQ(store.getKonvertiert(tier("TierArt", {1, 2, 1})), "Rinder");
    // The stored default names the group instance from now on.
    const RtInternalIdentifier gruppenbezug("TierGewicht", {1, -4, 1}, IndexCode::None, SemanticIndexSpec("Rind"), "");
    // The reference gives the kind of animal instead of a row: Rind leads to group instance 2,
    // whose weight is 350.
    EXPECT_EQ(store.getWert(gruppenbezug), "350");
}

TEST(RtDataStoreStandardwerte, WithoutDisplaySettingsTheDefaultIsStoredUnconverted)
{
    KleineRegelmenge regeln;
    RtDataStore store(regeln, nullptr, nullptr);
    store.registriereWert(tier("TierGewicht", {1, 2, 1}), "350", "350");
    store.registriereWert(tier("TierGewicht", {1, 3, 1}), "410", "410");
    // Farm 2 has one animal and gets the default. The decision is made per farm, so the two
    // animals of farm 1 do not stand in its way.
    store.registriereWert(tier("TierGewicht", {2, 1, 1}), "120", "120");
    store.uebernehmeStandardwerte();
    EXPECT_EQ(store.getKonvertiert(tier("TierArt", {2, 1, 1})), "Rind");
    // Farm 1 has two animals: which of them is the cattle is left open.
    EXPECT_FALSE(store.hatWert(tier("TierArt", {1, 2, 1})));
    EXPECT_FALSE(store.hatWert(tier("TierArt", {1, 3, 1})));
}

TEST(RtDataStoreStandardwerte, ColumnReadsTheValuesCategory)
{
    KleineRegelmenge regeln;
    RtDataStore store(regeln, nullptr, nullptr);
    // Display and raw text differ, so the plain read below shows that getWert returns the raw one.
    // A column read without a stored value, as for row 3, gives empty text.
    store.registriereWert(tier("TierArt", {1, 2, 1}), "Schafe", "Schaf");
    store.registriereWert(tier("TierGewicht", {1, 2, 1}), "80", "80");
    store.registriereWert(tier("KindNr", {1, 1, 1}), "7", "7");
    struct Fall {
        RtInternalIdentifier identifier;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {tier("TierArt", {1, 2, 1}), "Schaf"},
        {tier("TierArt", {1, 2, 1}, "Farbe"), "weiss"},
        {tier("TierArt", {1, 2, 1}, "Groesse"), ""},
        {tier("TierArt", {1, 3, 1}, "Farbe"), ""},
        {RtInternalIdentifier("TierArt", {1, -4, 1}, IndexCode::None, SemanticIndexSpec("Schaf"), "Farbe"), "weiss"},
        // Fields without an enumeration have no columns.
        {tier("TierGewicht", {1, 2, 1}, "Farbe"), ""},
        {tier("KindNr", {1, 1, 1}, "Farbe"), ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(store.getWert(fall.identifier), fall.erwartet)
            << fall.identifier.getName() << " " << fall.identifier.getSpalte();
    }
}

} // namespace
} // namespace ravlinrules_52_0
