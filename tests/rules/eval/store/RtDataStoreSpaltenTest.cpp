// Values read through a column of the field's enumeration, on the shared rule set: a table-backed
// enumeration and one whose categories are written out.
#include "rules/eval/store/RtDataStore.h"

#include "tests/rules/fixture/Regelmenge.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

RtInternalIdentifier feld(const std::string& name, RtInternalIdentifier::Indices indices, std::string spalte = "")
{
    return RtInternalIdentifier(name, std::move(indices), 1, SemanticIndexSpec(), std::move(spalte));
}

TEST(RtDataStoreSpalten, ColumnReadsTheCategoryOfTheStoredValue)
{
    fixture::Regelmenge regelmenge;
    RtDataStore store(regelmenge.validierung(), nullptr, nullptr);
    store.registriereWert(feld("Fruchtart", {1, 2, 1}), "Roggen", "R");
    store.registriereWert(feld("Fruchtart", {1, 3, 1}), "Mais", "M");
    store.registriereWert(feld("Betriebsart", {2, 1}), "Gemischt", "Kombi");
    store.registriereWert(feld("Posten", {1, 4}), "12", "12");
    struct Fall {
        RtInternalIdentifier identifier;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {feld("Fruchtart", {1, 2, 1}), "R"},
        {feld("Fruchtart", {1, 2, 1}, "Farbe"), "grau"},
        {feld("Fruchtart", {1, 3, 1}, "Farbe"), "gelb"},
        {feld("Fruchtart", {1, 2, 1}, "Preis"), ""},
        {feld("Fruchtart", {1, 4, 1}, "Farbe"), ""},
        {feld("Betriebsart", {2, 1}, "Gruppe"), "Misch"},
        {feld("Betriebsart", {2, 1}, "Farbe"), ""},
        // A number field has no columns.
        {feld("Posten", {1, 4}, "Farbe"), ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(store.getWert(fall.identifier), fall.erwartet)
            << fall.identifier.getName() << " " << fall.identifier.getSpalte();
    }
}

} // namespace
} // namespace ravlinrules_52_0
