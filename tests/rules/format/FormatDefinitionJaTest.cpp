// The yes and yes/no formats: the check against the stored or the displayed texts, their properties, the
// conversion between stored values and display texts, and the order that puts the true value first.
#include "rules/format/FormatDefinitionJa.h"

#include <gtest/gtest.h>

#include <string>

#include "Darstellung.h"
#include "Formatpruefung.h"
#include "rules/format/FormatDefinitionJaNein.h"

namespace ravlinrules_52_0 {
namespace {

using test::darstellung;
using test::Erwartung;
using test::Formatpruefung;

// The quoted character is the text accepted at the time: X from the descriptor here, J in the next
// message, where the display settings supply it.
const char* const JA_FEHLER_X = "'${F}$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden.";
const char* const JA_FEHLER_J = "'${F}$': Unzulässiges Zeichen: Es darf nur 'J' (für Ja) eingetragen werden.";

// The settings are held by value, so a row can build its own with darstellung() without keeping
// another object alive.
struct Fall {
    DarstellungsInformation einstellungen;
    const char* wert;
    Erwartung erwartung;
};

const JaBeschreibung JA_X{"X"};
const JaNeinBeschreibung X_ODER_LEER{"X", ""};
const JaNeinBeschreibung J_ODER_N{"J", "N"};

// The comparison is exact: "x" and "X " fail. A true text in the settings replaces the stored
// value instead of adding to it, so with J set the stored X is refused. The text "null" counts as
// not set, and X is valid again.
TEST(FormatDefinitionJa, OnlyTheTrueValueOrTheSettingsTrueTextPasses)
{
    const FormatDefinitionJa format(&JA_X);
    const DarstellungsInformation ohne;
    const DarstellungsInformation mitJ = darstellung({{"WertWahr", "J"}});
    const Fall faelle[] = {
        {ohne, "X", {0, "", 0, ""}},
        {ohne, "", {1, "feldJaFalsch", 50, JA_FEHLER_X}},
        {ohne, "x", {1, "feldJaFalsch", 50, JA_FEHLER_X}},
        {ohne, "X ", {1, "feldJaFalsch", 50, JA_FEHLER_X}},
        {mitJ, "J", {0, "", 0, ""}},
        {mitJ, "X", {1, "feldJaFalsch", 50, JA_FEHLER_J}},
        {darstellung({{"WertWahr", "null"}}), "X", {0, "", 0, ""}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        const Formatpruefung pruefung(fall.einstellungen);
        test::erwarte(pruefung, pruefung.pruefe(format, fall.wert), fall.erwartung);
    }
}

// Lengths are counted in bytes, not characters: the value is one character in two UTF-8 bytes, so
// both lengths are 2.
TEST(FormatDefinitionJa, PropertiesCountTheBytesOfTheTrueValue)
{
    const JaBeschreibung umlaut{"\xC3\x9C"};
    const FormatDefinitionJa format(&umlaut);
    EXPECT_EQ(4, format.getTyp());
    EXPECT_EQ("Ja", boost::any_cast<std::string>(*format.getMetaWert("Feldtyp")));
    EXPECT_EQ("\xC3\x9C", boost::any_cast<std::string>(*format.getMetaWert("WertWahr")));
    EXPECT_EQ(2, boost::any_cast<int>(*format.getMetaWert("MinLaenge")));
    EXPECT_EQ(2, boost::any_cast<int>(*format.getMetaWert("MaxLaenge")));
    // A property this format does not have is answered with an empty value, not with a null
    // pointer. The assertion stops the test before the next line would dereference null.
    ASSERT_NE(nullptr, format.getMetaWert("WertFalsch"));
    EXPECT_TRUE(format.getMetaWert("WertFalsch")->empty());
    EXPECT_EQ("", format.getNullWert(nullptr, nullptr));
}

struct Umwandlung {
    DarstellungsInformation einstellungen;
    const char* wert;
    // True converts from the stored to the displayed form, false the other way.
    bool zurAnzeige;
    const char* ergebnis;
};

// The conversion does not validate: with a true text set, "irgendwas" becomes "ja" for display and
// X for storage. Without such a text the value passes through unchanged, so "ja" stays "ja" on the
// way back. Wrong input must therefore be caught by the check, not here.
TEST(FormatDefinitionJa, AnyNonEmptyValueBecomesTheTrueTextOfItsForm)
{
    const FormatDefinitionJa format(&JA_X);
    const DarstellungsInformation ja = darstellung({{"WertWahr", "ja"}});
    const Umwandlung faelle[] = {
        {ja, "X", true, "ja"},         {ja, "irgendwas", true, "ja"}, {ja, "ja", false, "X"},
        {ja, "irgendwas", false, "X"}, {ja, "", true, ""},            {ja, "", false, ""},
        {DarstellungsInformation(), "X", true, "X"},                  {DarstellungsInformation(), "ja", false, "ja"},
        {darstellung({{"WertWahr", "null"}}), "X", true, "X"},
        {darstellung({{"WertWahr", "null"}}), "null", false, "null"},
    };
    for (const Umwandlung& fall : faelle) {
        const Formatpruefung pruefung(fall.einstellungen);
        // The context belongs to pruefung, which lives until the end of this round and so outlasts
        // the call.
        EXPECT_EQ(fall.ergebnis, format.konvertiereFuerAnzeige(fall.wert, &pruefung.getKontext(), fall.zurAnzeige,
                                                               nullptr))
            << fall.wert << " " << fall.zurAnzeige;
    }
    EXPECT_EQ("ja", format.konvertiereFuerAnzeige("ja", nullptr, false, nullptr));
    // This format knows no order: even X and the empty text compare as equal, in both directions.
    EXPECT_EQ(0, format.vergleiche("X", ""));
    EXPECT_EQ(0, format.vergleiche("", "X"));
}

// True and false text are replaced independently. With just "Ja" set, the accepted values are "Ja"
// from the settings and "N" from the descriptor, and the message quotes that same mixed pair.
TEST(FormatDefinitionJaNein, TheTrueAndTheFalseValueOrTheirTextsPass)
{
    const FormatDefinitionJaNein xOderLeer(&X_ODER_LEER);
    const FormatDefinitionJaNein jOderN(&J_ODER_N);
    const DarstellungsInformation ohne;
    const DarstellungsInformation jaNein = darstellung({{"WertWahr", "Ja"}, {"WertFalsch", "Nein"}});
    const DarstellungsInformation nurJa = darstellung({{"WertWahr", "Ja"}});
    const DarstellungsInformation nullTexte = darstellung({{"WertWahr", "null"}, {"WertFalsch", "null"}});
    const char* const fehlerXLeer =
        "'${F}$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) oder '' (für Nein) eingetragen werden.";
    const char* const fehlerJaNein =
        "'${F}$': Unzulässiges Zeichen: Es darf nur 'Ja' (für Ja) oder 'Nein' (für Nein) eingetragen werden.";
    const char* const fehlerJN =
        "'${F}$': Unzulässiges Zeichen: Es darf nur 'J' (für Ja) oder 'N' (für Nein) eingetragen werden.";
    const char* const fehlerJaN =
        "'${F}$': Unzulässiges Zeichen: Es darf nur 'Ja' (für Ja) oder 'N' (für Nein) eingetragen werden.";
    // The rows refer to the format objects above instead of copying them, so those have to be
    // declared first.
    struct {
        const FormatDefinitionJaNein& format;
        Fall fall;
    } const faelle[] = {
        {xOderLeer, {ohne, "X", {0, "", 0, ""}}},
        {xOderLeer, {ohne, "", {0, "", 0, ""}}},
        {xOderLeer, {ohne, "Y", {1, "feldJaNeinFalsch", 49, fehlerXLeer}}},
        {jOderN, {jaNein, "Ja", {0, "", 0, ""}}},
        {jOderN, {jaNein, "Nein", {0, "", 0, ""}}},
        {jOderN, {jaNein, "J", {1, "feldJaNeinFalsch", 49, fehlerJaNein}}},
        {jOderN, {nurJa, "N", {0, "", 0, ""}}},
        {jOderN, {nurJa, "J", {1, "feldJaNeinFalsch", 49, fehlerJaN}}},
        {jOderN, {nullTexte, "J", {0, "", 0, ""}}},
        {jOderN, {nullTexte, "null", {1, "feldJaNeinFalsch", 49, fehlerJN}}},
    };
    for (const auto& [format, fall] : faelle) {
        SCOPED_TRACE(fall.wert);
        const Formatpruefung pruefung(fall.einstellungen);
        test::erwarte(pruefung, pruefung.pruefe(format, fall.wert), fall.erwartung);
    }
}

// The lengths come from comparing both values, not from a fixed side: the empty false value gives
// the minimum 0 and X the maximum 1.
TEST(FormatDefinitionJaNein, PropertiesGiveTheShorterAndTheLongerByteLength)
{
    const FormatDefinitionJaNein xOderLeer(&X_ODER_LEER);
    EXPECT_EQ(5, xOderLeer.getTyp());
    EXPECT_EQ("JaNein", boost::any_cast<std::string>(*xOderLeer.getMetaWert("Feldtyp")));
    EXPECT_EQ("X", boost::any_cast<std::string>(*xOderLeer.getMetaWert("WertWahr")));
    EXPECT_EQ("", boost::any_cast<std::string>(*xOderLeer.getMetaWert("WertFalsch")));
    EXPECT_EQ(0, boost::any_cast<int>(*xOderLeer.getMetaWert("MinLaenge")));
    EXPECT_EQ(1, boost::any_cast<int>(*xOderLeer.getMetaWert("MaxLaenge")));
    EXPECT_TRUE(xOderLeer.getMetaWert("Format")->empty());

    // Here the false value is the longer one: "nein" has 4 bytes and the character after it 3,
    // which gives 7, against 2 for "ja".
    const JaNeinBeschreibung lang{"ja", "nein\xE2\x80\x94"};
    const FormatDefinitionJaNein format(&lang);
    EXPECT_EQ(2, boost::any_cast<int>(*format.getMetaWert("MinLaenge")));
    EXPECT_EQ(7, boost::any_cast<int>(*format.getMetaWert("MaxLaenge")));
}

// Unlike the plain yes format, this one converts exact matches and leaves other text alone: Q
// stays Q and "Jaja" is not taken for "Ja". A value already in stored form, such as J on the way
// back, stays as well. If one text is set, just that side is converted.
TEST(FormatDefinitionJaNein, StoredValuesAndDisplayTextsConvertIntoEachOther)
{
    const FormatDefinitionJaNein xOderLeer(&X_ODER_LEER);
    const FormatDefinitionJaNein jOderN(&J_ODER_N);
    // The round trip is not symmetrical for xOderLeer: "Nein" is stored as the empty text, but the
    // empty text is not shown as "Nein".
    const DarstellungsInformation jaNein = darstellung({{"WertWahr", "Ja"}, {"WertFalsch", "Nein"}});
    const DarstellungsInformation nurNein = darstellung({{"WertFalsch", "Nein"}});
    const DarstellungsInformation nullTexte = darstellung({{"WertWahr", "null"}, {"WertFalsch", "null"}});
    struct {
        const FormatDefinitionJaNein& format;
        Umwandlung fall;
    } const faelle[] = {
        {xOderLeer, {jaNein, "X", true, "Ja"}},
        {xOderLeer, {jaNein, "", true, ""}}, // the empty text stays, although it is the false value
        {xOderLeer, {jaNein, "Ja", false, "X"}},
        {xOderLeer, {jaNein, "Nein", false, ""}},
        {jOderN, {jaNein, "J", true, "Ja"}},
        {jOderN, {jaNein, "N", true, "Nein"}},
        {jOderN, {jaNein, "Q", true, "Q"}},
        {jOderN, {jaNein, "Ja", false, "J"}},
        {jOderN, {jaNein, "Nein", false, "N"}},
        {jOderN, {jaNein, "J", false, "J"}},
        {jOderN, {jaNein, "Jaja", false, "Jaja"}},
        {jOderN, {nurNein, "J", true, "J"}},
        {jOderN, {nurNein, "N", true, "Nein"}},
        {jOderN, {nurNein, "Ja", false, "Ja"}},
        {jOderN, {DarstellungsInformation(), "J", true, "J"}},
        // "null" stands for no text at all.
        {jOderN, {nullTexte, "J", true, "J"}},
        {jOderN, {nullTexte, "N", true, "N"}},
        {jOderN, {nullTexte, "null", false, "null"}},
    };
    for (const auto& [format, fall] : faelle) {
        const Formatpruefung pruefung(fall.einstellungen);
        EXPECT_EQ(fall.ergebnis, format.konvertiereFuerAnzeige(fall.wert, &pruefung.getKontext(), fall.zurAnzeige,
                                                               nullptr))
            << fall.wert << " " << fall.zurAnzeige;
    }
    // Without a context there are no display texts, so the stored value is returned unchanged.
    EXPECT_EQ("J", jOderN.konvertiereFuerAnzeige("J", nullptr, true, nullptr));
}

// The descriptor's true value X comes before other text, and two values that are both not X
// compare as 0. The false value is thus not told apart from unknown text such as "a" and "b".
TEST(FormatDefinitionJaNein, TheTrueValueOrdersFirstAndAllOthersAreEqual)
{
    const FormatDefinitionJaNein format(&X_ODER_LEER);
    struct {
        const char* a;
        const char* b;
        int ergebnis;
    } const faelle[] = {{"X", "anders", -1}, {"anders", "X", 1}, {"X", "X", 0}, {"a", "b", 0}, {"", "X", 1}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.ergebnis, format.vergleiche(fall.a, fall.b)) << fall.a << " " << fall.b;
    }
}

} // namespace
} // namespace ravlinrules_52_0
