/*
 * Tests an enumeration format whose values, display texts and categories are read from a table by
 * column name. The tests build a FormatDefinitionString from a description and the shared tables,
 * then query its properties, conversion, checks and category lookups. Repeated rows in the data
 * separate what is kept per value from what is kept per row. A description that names a table or
 * column the data lacks has to fail in the constructor, before a check can run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Darstellung.h"
#include "Formatpruefung.h"
#include "Tabellen.h"
#include "rules/format/FormatDefinitionString.h"

namespace ravlinrules_52_0 {
namespace {

using test::Formatpruefung;
using test::Tabellen;

const Tabellen& tabellen()
{
    // A stands in two rows with different texts, regions and countries. The row of B ends in CR
    // LF, and the CR must not stick to its last cell, or the lookup for "DE" would miss B.
    // Ungleich names its display column twice, so one value faces two texts.
    static const Tabellen cache({
        {"Orte", "Wert;Wert_Display;Wert.Region;Land\n"
                 "A;Alpha;Nord;DE\n"
                 "B;Beta;Sued;DE\r\n"
                 "C;Gamma;Nord;AT\n"
                 "A;Alpha2;West;CH\n"},
        {"OhneAnzeige", "Wert;Wert.Region\nA;Nord\nB;Sued\n"},
        {"Ungleich", "Wert;Wert_Display;Wert_Display\nA;Alpha;Anna\n"},
    });
    return cache;
}

// The null pointer ends the list, since no count is passed with it.
const char* const LAND[] = {"Land", nullptr};
const TabellenEnumerationBeschreibung ORTE{"Kein Ort: $Feld.Wert$", "Orte", "Wert", LAND};
// The empty message selects the standard text, and the null list means no category columns.
const TabellenEnumerationBeschreibung OHNE_ANZEIGE{"", "OhneAnzeige", "Wert", nullptr};

TEST(FormatDefinitionStringTabelleTest, ValuesAndDisplayTextsComeFromTheTable)
{
    const FormatDefinitionString format(&ORTE, tabellen().get());
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}),
              boost::any_cast<std::vector<std::string>>(*format.getMetaWert("EnumerationWerte")));
    // Values are listed once but texts per row, so three values face four texts and the two lists
    // cannot be paired by index.
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta", "Gamma", "Alpha2"}),
              boost::any_cast<std::vector<std::string>>(*format.getMetaWert("EnumerationOberflaechenwerte")));
    EXPECT_EQ("Enumeration", boost::any_cast<std::string>(*format.getMetaWert("Feldtyp")));
    EXPECT_EQ("Kein Ort: $Feld.Wert$", boost::any_cast<std::string>(*format.getMetaWert("Fehlertext")));
    EXPECT_TRUE(format.getMetaWert("EnumerationCategoryValues")->empty());
    EXPECT_TRUE(format.getMetaWert("SValue")->empty());
    EXPECT_EQ("Wert", format.getWertSpalte());
    EXPECT_EQ(std::vector<std::string>{"Land"}, format.getKategorieSpalten());

    const DarstellungsKontext mit('.', test::darstellung({{"KonvertiereEnumerationen", "j"}}), 2021);
    EXPECT_EQ("Alpha", format.konvertiereFuerAnzeige("A", &mit, true, nullptr));
    // Alpha2 leads back to A, the value of its own row, although A converts forward to Alpha.
    EXPECT_EQ("A", format.konvertiereFuerAnzeige("Alpha2", &mit, false, nullptr));

    const Formatpruefung daten;
    const Formatpruefung anzeige(test::darstellung({{"KonvertiereEnumerationen", "j"}}));
    EXPECT_EQ(0, daten.pruefe(format, "C").ergebnis);
    EXPECT_EQ(0, anzeige.pruefe(format, "Alpha2").ergebnis);
    const test::Meldung unbekannt = daten.pruefe(format, "D");
    EXPECT_EQ(1, unbekannt.ergebnis);
    EXPECT_EQ("stringFalschesMuster", unbekannt.key);
    EXPECT_EQ("Kein Ort: D", unbekannt.text);
    // C is a data value. In display form its text Gamma would be accepted, not C itself.
    EXPECT_EQ("stringFalschesMuster", anzeige.pruefe(format, "C").key);
    // The table's values are closed: the empty value is not one of them.
    EXPECT_EQ("stringFalschesMuster", daten.pruefe(format, "").key);
}

TEST(FormatDefinitionStringTabelleTest, CategoriesNarrowTheValues)
{
    const FormatDefinitionString format(&ORTE, tabellen().get());
    // A belongs to DE through its first row and to CH through its last, so one value can appear
    // under several keys.
    EXPECT_EQ((std::set<std::string>{"A", "B"}), format.getEnumerationWerte({"DE"}));
    EXPECT_EQ(std::set<std::string>{"C"}, format.getEnumerationWerte({"AT"}));
    EXPECT_EQ(std::set<std::string>{"A"}, format.getEnumerationWerte({"CH"}));
    EXPECT_TRUE(format.getEnumerationWerte({"FR"}).empty());
    // The keys here have one part, for Land, so a key without parts matches no row.
    EXPECT_TRUE(format.getEnumerationWerte({}).empty());
    // The first row of a value answers.
    EXPECT_EQ("Nord", format.getAnzeigewert("A", "Region"));
    // The name is looked up as the column "Wert.Region", which need not be among the category
    // columns. An unknown name or value gives an empty string.
    EXPECT_EQ("Sued", format.getAnzeigewert("B", "Region"));
    EXPECT_EQ("", format.getAnzeigewert("A", "Farbe"));
    EXPECT_EQ("", format.getAnzeigewert("Z", "Region"));
}

TEST(FormatDefinitionStringTabelleTest, TableWithoutDisplayColumnConvertsNothing)
{
    const FormatDefinitionString format(&OHNE_ANZEIGE, tabellen().get());
    EXPECT_TRUE(format.getMetaWert("EnumerationOberflaechenwerte")->empty());
    const DarstellungsKontext mit('.', test::darstellung({{"KonvertiereEnumerationen", "j"}}), 2021);
    EXPECT_EQ("A", format.konvertiereFuerAnzeige("A", &mit, true, nullptr));
    // Without display texts the value is checked in data form.
    EXPECT_EQ(0, Formatpruefung(test::darstellung({{"KonvertiereEnumerationen", "j"}})).pruefe(format, "B").ergebnis);
    // Without category columns every row has the empty key.
    EXPECT_EQ((std::set<std::string>{"A", "B"}), format.getEnumerationWerte({}));
    EXPECT_EQ("Sued", format.getAnzeigewert("B", "Region"));
    // With no message in the description, the standard text is reported.
    const test::Meldung meldung = Formatpruefung().pruefe(format, "C");
    EXPECT_EQ(Formatpruefung().mitFeld("Das Feld '${F}$' enthält einen ungültigen Wert."), meldung.text);
}

TEST(FormatDefinitionStringTabelleTest, MissingTablesAndColumnsFailTheConstruction)
{
    // Returns the exception's text, or a marker that equals none of the expected texts, so a
    // construction that succeeds fails the comparison.
    const auto fehlerVon = [](const TabellenEnumerationBeschreibung& beschreibung) -> std::string {
        try {
            FormatDefinitionString format(&beschreibung, tabellen().get());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no exception";
    };
    // Land exists and Kontinent does not: one missing category column is enough to fail.
    const char* const unbekannteSpalte[] = {"Land", "Kontinent", nullptr};
    EXPECT_EQ("invalid map<K, T> key", fehlerVon({"", "Fehlt", "Wert", nullptr}));
    EXPECT_EQ("invalid map<K, T> key", fehlerVon({"", "Orte", "Schluessel", nullptr}));
    EXPECT_EQ("invalid map<K, T> key", fehlerVon({"", "Orte", "Wert", unbekannteSpalte}));
    EXPECT_EQ("Inconsistent table for columns Wert and Wert_Display", fehlerVon({"", "Ungleich", "Wert", nullptr}));
}

} // namespace
} // namespace ravlinrules_52_0
