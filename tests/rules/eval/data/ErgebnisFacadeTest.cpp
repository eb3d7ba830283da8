/*
 * Checks a collector of rule results: records are reported through the IErgebnis interface and
 * read back from the facade as a vector. Three reporting methods differ in the kind, 2, 1 or 0,
 * that they store with the record. Records keep the order of reporting, and neither the caller's
 * text nor a returned vector shares data with them.
 */
#include "rules/eval/data/ErgebnisFacade.h"

#include "rules/eval/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

TEST(ErgebnisFacadeTest, KeepsRecordsInReportingOrderWithTheirKinds)
{
    ErgebnisFacade facade;
    IErgebnis& sink = facade;
    EXPECT_EQ(0, sink.getAnzahl());
    sink.addErgebnisArt2("regelA", "schluesselA", RtExternalIdentifier("/Kunde/Betrag", {1, 2}, 3), "Text A");
    sink.addErgebnisArt1("regelB", "schluesselB", RtExternalIdentifier("/Kunde", {4}), "Text B");
    sink.addErgebnisArt0("formalePruefung", "schluesselC", RtExternalIdentifier("/Kunde/Name", {1, 1}, 2), "Text C");

    EXPECT_EQ(3, sink.getAnzahl());
    // The text argument does not filter. The empty text and a key that a single record carries
    // both give the full count of 3.
    EXPECT_EQ(3, facade.getAnzahl(""));
    EXPECT_EQ(3, facade.getAnzahl("schluesselA"));

    const std::vector<Ergebnis> records = facade.getErgebnisse();
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ(2, records[0].art);
    EXPECT_EQ(1, records[1].art);
    EXPECT_EQ(0, records[2].art);
    EXPECT_EQ("schluesselA", records[0].errorKey);
    EXPECT_EQ("regelA", records[0].pruefung);
    EXPECT_EQ("Text A", records[0].text);
    EXPECT_EQ("formalePruefung", records[2].pruefung);
    // The record's identifier carries the reported path, indices and USB.
    EXPECT_EQ(RtInternalIdentifier("/Kunde/Betrag", {1, 2}, 3), records[0].identifier);
    // An identifier reported without a USB is stored with USB -2.
    EXPECT_EQ(RtInternalIdentifier("/Kunde", {4}, -2), records[1].identifier);
    EXPECT_TRUE(records[0].identifier.getSemanticIndexSpec().isNone());
}

TEST(ErgebnisFacadeTest, RecordsAreCopiesOfTheReportedTexts)
{
    ErgebnisFacade facade;
    std::string text = "Wert fehlt";
    facade.addErgebnisArt0("formalePruefung", "fehlt", RtExternalIdentifier("/A", {1}), text);
    text = "anders";
    std::vector<Ergebnis> records = facade.getErgebnisse();
    // Changes the returned vector, after the caller's own string was changed above. The fresh call
    // to getErgebnisse must show neither change.
    records[0].text = "geaendert";
    EXPECT_EQ("Wert fehlt", facade.getErgebnisse()[0].text);
}

} // namespace
} // namespace ravlinrules_52_0
