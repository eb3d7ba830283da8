/*
 * Drives the number format with tables of descriptions and values and checks which error each
 * value gets. A case wraps its description in a FormatDefinitionZahl, runs it through
 * Formatpruefung under a chosen decimal separator and compares result, error key, catalogue id and
 * finished message. The remaining tests cover what the format offers besides the check: its
 * metadata values, its text for zero, the conversion between stored and displayed separator, and
 * the comparison of two values. They share the constant descriptions below, so changing one of
 * these can shift expectations in several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Darstellung.h"
#include "FormatMetadaten.h"
#include "Formatpruefung.h"
#include "rules/format/FormatDefinitionZahl.h"

namespace ravlinrules_52_0 {
namespace {

using test::Formatpruefung;

// Field order: sign, zero, leading zeros, places before, places after, at most after, min length, its meta value,
// max length, its meta value, kind (0 number), min value, max value.
const ZahlBeschreibung ZAHL_2{true, true, true, -1, 2, -1, -1, -1, -1, -1, 0, "", ""};
// Differs from ZAHL_2 in the sign flag alone. That is enough to select other texts: a wrong number
// of places gives catalogue id 2 instead of 3, and a plus sign id 7 instead of 8.
const ZahlBeschreibung ZAHL_2_OHNE_VORZEICHEN{false, true, true, -1, 2, -1, -1, -1, -1, -1, 0, "", ""};
// The bounds are written with a point whatever the display uses; the messages show them with the
// display separator, so "0.5" appears as 0,5 under a comma. The length limit counts sign and
// separator too: "-9999,99" keeps to four places before and two after, yet has 8 characters and
// exceeds 7.
const ZahlBeschreibung ZAHL_BIS_2{true, true, false, 4, -1, 2, -1, -1, 7, 7, 0, "0.5", "1000.25"};
// Forbids leading zeros without any other limit, which shows where the rule begins: "0" and "0,5"
// pass because a lone zero before the separator is no leading one, while "-05" fails despite its
// sign.
const ZahlBeschreibung ZAHL_BIS_2_NULLEN{true, true, false, -1, -1, 2, -1, -1, -1, -1, 0, "", ""};
// A smallest and a largest number of places together give a range. Since at least one place is
// required, "1" already fails for its missing separator.
const ZahlBeschreibung ZAHL_1_BIS_3{true, true, true, -1, 1, 3, -1, -1, -1, -1, 0, "", ""};
// With neither number of places given, "12" and "1,23456" both pass.
const ZahlBeschreibung ZAHL_BELIEBIG{true, true, true, -1, -1, -1, -1, -1, -1, -1, 0, "", ""};
// The length that is checked and the length reported as metadata are separate values. Here the
// check demands 2 characters while the metadata says 3, and the maximum of 7 is metadata only,
// because the checked maximum is -1, meaning no limit.
const ZahlBeschreibung GANZZAHL{false, false, false, 3, 0, -1, 2, 3, -1, 7, 0, "20", "500"};
// Kind 1 makes the number a money amount, which has its own message texts. Zero is forbidden here,
// so even "-0" is reported as zero and not as a sign error.
const ZahlBeschreibung BETRAG_OHNE_CENT{false, false, true, -1, 0, -1, -1, -1, -1, -1, 1, "", ""};
// Zero is allowed here, so "-0,00" is a sign error with the texts for amounts with cents.
const ZahlBeschreibung BETRAG_MIT_CENT{true, true, false, 5, 2, -1, -1, -1, -1, -1, 1, "", ""};
// Gives neither number of places, and its bounds are null pointers instead of empty texts.
const ZahlBeschreibung BETRAG_OFFEN{true, true, true, -1, -1, -1, -1, -1, -1, -1, 1, nullptr, nullptr};
const ZahlBeschreibung BETRAG_BIS_2{true, true, true, -1, -1, 2, -1, -1, -1, -1, 1, "", ""};

// One row of the table: a description, the separator in force, the value entered and the expected
// report. The description is held by pointer and must outlive the row, which the constants above
// do.
struct ZahlFall {
    const ZahlBeschreibung* beschreibung;
    const char* trenner; // the display settings' decimal separator
    const char* wert;
    test::Erwartung erwartung;
};

// The sample numbers follow the display separator and the forbidden character is the other one, so
// this wording fits a comma only. The case with a point spells out its own text.
const char* const FORMAT_3 = "Das Feld '${F}$' muss vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
                             "Leerzeichen oder Punkte sind nicht zulässig.";
// Shared by catalogue ids 1 and 9: invalid characters and a decimal separator in a whole number
// read the same to the user, and only key and id tell them apart.
const char* const GANZZAHLIG = "Das Feld '${F}$' darf nur einen ganzzahligen Wert enthalten.";
// Expected for id 8, a plus sign, as well as for id 10, a signed zero.
const char* const VORZEICHEN_NULL = "Feld '${F}$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen "
                                    "ohne Vorzeichen eingetragen werden.";
const char* const OHNE_VORZEICHEN = "Feld '${F}$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen "
                                    "werden.";
const char* const STELLEN_15 = "Das Feld '${F}$' darf nur maximal 15 Stellen umfassen.";
// Plain numbers reach this text through id 17, money amounts with cents through id 41.
const char* const FUEHRENDE_NULLEN = "Im Feld '${F}$' sind führende Nullen nicht zulässig.";
const char* const GROESSER_NULL = "Der im Feld '${F}$' eingegebene Wert muss größer als 0 sein.";
const char* const BETRAG_VORZEICHEN = "Feld '${F}$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen "
                                      "eingetragen werden.";
// The range is filled into the text of id 4; the same id yields "0 bis 2" for ZAHL_BIS_2, which
// has no smallest number of places.
const char* const FORMAT_1_BIS_3 = "Das Feld '${F}$' muss eine Zahl mit 1 bis 3 Nachkommastellen sein. Leerzeichen "
                                   "oder Punkte sind nicht zulässig.";

// Many values break several rules at once, and the expected key then fixes the order of the steps.
// Under GANZZAHL, "0" is zero, shorter than 2 characters and below 20, but is reported as zero;
// "5" is too short and too small, but is reported as too short; "1000" has four places and exceeds
// 500, but is reported for its places. The digit limit counts digits alone: "-9999999999999,99"
// has 13 + 2 = 15 and passes with its 17 characters. Reordering steps in the format therefore
// changes keys here even if the same values are rejected.
const std::vector<ZahlFall> FAELLE = {
    {&ZAHL_2, ",", "12,50", {0, "", 0, ""}},
    {&ZAHL_2, ",", "-12,50", {0, "", 0, ""}},
    {&ZAHL_2, ",", "12,5", {1, "zahlFalscheAnzahlNachkommastellen", 3, FORMAT_3}},
    {&ZAHL_2, ",", "12", {1, "zahlOhneDezimalTrenner", 3, FORMAT_3}},
    {&ZAHL_2, ",", "12.50", {1, "zahlHatUngueltigeZeichen", 3, FORMAT_3}},
    {&ZAHL_2, ",", "", {1, "zahlHatUngueltigeZeichen", 3, FORMAT_3}},
    {&ZAHL_2, ",", "1 000,00", {1, "zahlHatUngueltigeZeichen", 3, FORMAT_3}},
    {&ZAHL_2, ",", "+12,50", {1, "zahlMitPlus", 8, VORZEICHEN_NULL}},
    // A plus sign before the wrong separator makes no number at all.
    {&ZAHL_2, ",", "+12.50", {1, "zahlHatUngueltigeZeichen", 3, FORMAT_3}},
    {&ZAHL_2, ",", "-0,00", {1, "zahlNullEnthaeltVorzeichen", 10, VORZEICHEN_NULL}},
    // Sixteen digits fail before the missing separator is noticed; fifteen with sign and separator pass.
    {&ZAHL_2, ",", "9999999999999999", {1, "stelligkeitZuLang", 6, STELLEN_15}},
    {&ZAHL_2, ",", "-9999999999999,99", {0, "", 0, ""}},
    {&ZAHL_2, ",", "1234567890123456789012345678901234567890,00", {1, "stelligkeitZuLang", 6, STELLEN_15}},
    {&ZAHL_2, ".", "12.50", {0, "", 0, ""}},
    {&ZAHL_2,
     ".",
     "12,50",
     {1, "zahlHatUngueltigeZeichen", 3,
      "Das Feld '${F}$' muss vom Format '0.00' oder '-0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
      "Kommata sind nicht zulässig."}},
    {&ZAHL_2_OHNE_VORZEICHEN,
     ",",
     "12,5",
     {1, "zahlFalscheAnzahlNachkommastellen", 2,
      "Das Feld '${F}$' muss vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht "
      "zulässig."}},
    {&ZAHL_2_OHNE_VORZEICHEN, ",", "-12,50", {1, "zahlMitVorzeichen", 7, OHNE_VORZEICHEN}},
    {&ZAHL_2_OHNE_VORZEICHEN, ",", "+1,00", {1, "zahlMitPlus", 7, OHNE_VORZEICHEN}},
    // A plain number that allows zero reports a signed zero as a sign.
    {&ZAHL_2_OHNE_VORZEICHEN, ",", "-0,00", {1, "zahlMitVorzeichen", 7, OHNE_VORZEICHEN}},
    {&ZAHL_BIS_2, ",", "1", {0, "", 0, ""}},
    {&ZAHL_BIS_2, ",", "1,5", {0, "", 0, ""}},
    {&ZAHL_BIS_2, ",", "1,55", {0, "", 0, ""}},
    {&ZAHL_BIS_2,
     ",",
     "1,555",
     {1, "zahlFalscheAnzahlNachkommastellen", 4,
      "Das Feld '${F}$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht "
      "zulässig."}},
    {&ZAHL_BIS_2,
     ",",
     "0,4",
     {1, "zahlZuKlein", 20, "Der im Feld '${F}$' eingegebene Wert muss größer oder gleich 0,5 sein."}},
    {&ZAHL_BIS_2,
     ".",
     "0.4",
     {1, "zahlZuKlein", 20, "Der im Feld '${F}$' eingegebene Wert muss größer oder gleich 0.5 sein."}},
    {&ZAHL_BIS_2,
     ",",
     "1000,5",
     {1, "zahlZuGross", 21, "Der im Feld '${F}$' eingegebene Wert muss kleiner oder gleich 1000,25 sein."}},
    {&ZAHL_BIS_2, ",", "1000,25", {0, "", 0, ""}},
    {&ZAHL_BIS_2,
     ",",
     "12345",
     {1, "zahlZuvieleVorkommastellen", 12,
      "Das Feld '${F}$' darf maximal 4 Vorkommastellen und ein negatives Vorzeichen enthalten."}},
    // Too long is found before too small.
    {&ZAHL_BIS_2, ",", "-9999,99", {1, "zahlZuLang", 19, "Das Feld '${F}$' darf maximal 7 Zeichen enthalten."}},
    {&ZAHL_BIS_2, ",", "05", {1, "zahlHatFuehrendeNullen", 17, FUEHRENDE_NULLEN}},
    {&ZAHL_BIS_2_NULLEN, ",", "0", {0, "", 0, ""}},
    {&ZAHL_BIS_2_NULLEN, ",", "0,5", {0, "", 0, ""}},
    {&ZAHL_BIS_2_NULLEN, ",", "-05", {1, "zahlHatFuehrendeNullen", 17, FUEHRENDE_NULLEN}},
    {&ZAHL_BIS_2_NULLEN, ",", "-0", {1, "zahlNullEnthaeltVorzeichen", 10, VORZEICHEN_NULL}},
    {&ZAHL_1_BIS_3, ",", "1,5", {0, "", 0, ""}},
    {&ZAHL_1_BIS_3, ",", "1,555", {0, "", 0, ""}},
    {&ZAHL_1_BIS_3, ",", "1,5555", {1, "zahlFalscheAnzahlNachkommastellen", 4, FORMAT_1_BIS_3}},
    {&ZAHL_1_BIS_3, ",", "1", {1, "zahlOhneDezimalTrenner", 4, FORMAT_1_BIS_3}},
    {&ZAHL_BELIEBIG, ",", "1,23456", {0, "", 0, ""}},
    {&ZAHL_BELIEBIG, ",", "12", {0, "", 0, ""}},
    {&ZAHL_BELIEBIG,
     ",",
     "1,2,3",
     {1, "zahlHatUngueltigeZeichen", 5,
      "Das Feld '${F}$' muss eine Zahl sein. Leerzeichen oder Punkte sind nicht zulässig."}},
    {&GANZZAHL, ",", "250", {0, "", 0, ""}},
    {&GANZZAHL, ",", "1,5", {1, "zahlHatDezimalTrenner", 9, GANZZAHLIG}},
    {&GANZZAHL, ",", "x", {1, "zahlHatUngueltigeZeichen", 1, GANZZAHLIG}},
    {&GANZZAHL, ",", "-5", {1, "zahlMitVorzeichen", 7, OHNE_VORZEICHEN}},
    {&GANZZAHL,
     ",",
     "1000",
     {1, "zahlZuvieleVorkommastellen", 13, "Das Feld '${F}$' darf maximal 3 Stellen enthalten."}},
    {&GANZZAHL, ",", "0", {1, "zahlIstNull", 15, GROESSER_NULL}},
    {&GANZZAHL, ",", "012", {1, "zahlHatFuehrendeNullen", 17, FUEHRENDE_NULLEN}},
    {&GANZZAHL, ",", "5", {1, "zahlZuKurz", 18, "Das Feld '${F}$' muss mindestens 2 Zeichen enthalten."}},
    {&GANZZAHL,
     ",",
     "15",
     {1, "zahlZuKlein", 20, "Der im Feld '${F}$' eingegebene Wert muss größer oder gleich 20 sein."}},
    {&GANZZAHL,
     ",",
     "501",
     {1, "zahlZuGross", 21, "Der im Feld '${F}$' eingegebene Wert muss kleiner oder gleich 500 sein."}},
    {&BETRAG_OHNE_CENT, ",", "1234", {0, "", 0, ""}},
    {&BETRAG_OHNE_CENT, ",", "-0", {1, "zahlIstNull", 15, GROESSER_NULL}},
    {&BETRAG_OHNE_CENT, ",", "-5", {1, "zahlMitVorzeichen", 24, BETRAG_VORZEICHEN}},
    {&BETRAG_OHNE_CENT, ",", "+5", {1, "zahlMitPlus", 24, BETRAG_VORZEICHEN}},
    {&BETRAG_OHNE_CENT, ",", "0", {1, "zahlIstNull", 15, GROESSER_NULL}},
    {&BETRAG_OHNE_CENT,
     ",",
     "5,00",
     {1, "zahlHatDezimalTrenner", 22,
      "Feld '${F}$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. "
      "Negative Geldbeträge sind nicht zulässig."}},
    {&BETRAG_MIT_CENT, ",", "1234,56", {0, "", 0, ""}},
    {&BETRAG_MIT_CENT, ",", "0,00", {0, "", 0, ""}},
    {&BETRAG_MIT_CENT,
     ",",
     "1234,5",
     {1, "zahlFalscheAnzahlNachkommastellen", 35,
      "Feld '${F}$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. Leerzeichen "
      "oder Punkte sind nicht zulässig."}},
    {&BETRAG_MIT_CENT,
     ",",
     "-0,00",
     {1, "zahlNullEnthaeltVorzeichen", 38,
      "Feld '${F}$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen "
      "eingegeben werden."}},
    {&BETRAG_MIT_CENT,
     ".",
     "+1.00",
     {1, "zahlMitPlus", 37,
      "Feld '${F}$': Unzulässiges Vorzeichen. Der Betrag 0.00 sowie positive Beträge müssen ohne Vorzeichen "
      "eingetragen werden."}},
    {&BETRAG_MIT_CENT,
     ",",
     "123456,00",
     {1, "zahlZuvieleVorkommastellen", 40,
      "Das Feld '${F}$' darf maximal 5 Vorkommastellen und ein negatives Vorzeichen enthalten."}},
    {&BETRAG_MIT_CENT, ",", "01,00", {1, "zahlHatFuehrendeNullen", 41, FUEHRENDE_NULLEN}},
    // Only a largest number of places: the amount counts as one without cents for its texts.
    {&BETRAG_BIS_2, ",", "1,5", {0, "", 0, ""}},
    {&BETRAG_BIS_2, ",", "1,555", {1, "zahlFalscheAnzahlNachkommastellen", 23,
      "Feld '${F}$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. "
      "Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."}},
    // Without given places a money amount takes the texts of amounts without cents.
    {&BETRAG_OFFEN,
     ",",
     "x",
     {1, "zahlHatUngueltigeZeichen", 23,
      "Feld '${F}$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. "
      "Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."}},
};

// Runs the whole table in one test. The expectations inside do not abort, so one failing row does
// not hide the rows after it.
TEST(FormatDefinitionZahlTest, FirstFailingStepDecidesKeyAndMessage)
{
    for (const ZahlFall& fall : FAELLE) {
        // The comparisons sit in a shared helper, whose source position says nothing about the
        // row; the trace adds value and separator to a failure.
        SCOPED_TRACE(std::string(fall.wert) + " with separator " + fall.trenner);
        const FormatDefinitionZahl format(fall.beschreibung);
        // The separator goes in as a display setting while the default of the check stays a point.
        // Rows with a comma can thus only succeed if the setting takes precedence over the
        // default.
        const Formatpruefung pruefung(test::darstellung({{"DezimalTrenner", fall.trenner}}));
        // No metadata is passed, so the check has the value and its context alone to go by.
        test::erwarte(pruefung, pruefung.pruefe(format, fall.wert), fall.erwartung);
    }
}

// With empty display settings the separator given to the context decides. The same text "12,50" or
// "12.50" is therefore valid or invalid depending on that second argument.
TEST(FormatDefinitionZahlTest, SeparatorComesFromTheFieldWithoutDisplaySetting)
{
    const FormatDefinitionZahl format(&ZAHL_2);
    EXPECT_EQ(0, Formatpruefung(DarstellungsInformation(), ',').pruefe(format, "12,50").ergebnis);
    // The other separator counts as an invalid character, not as a missing separator.
    EXPECT_EQ("zahlHatUngueltigeZeichen", Formatpruefung(DarstellungsInformation(), ',').pruefe(format, "12.50").key);
    EXPECT_EQ(0, Formatpruefung(DarstellungsInformation(), '.').pruefe(format, "12.50").ergebnis);
}

// Expected metadata of one description; -1 stands for a length that is not given.
struct Eigenschaften {
    const ZahlBeschreibung* beschreibung;
    const char* feldtyp;
    int nachkommastellen;
    int minLaenge;
    int maxLaenge;
};

// Checks the values a format hands out by name. Only a fixed number of places is reported as such:
// ZAHL_BIS_2 allows up to two but yields 0, just like a whole number. The lengths come from the
// meta values, so GANZZAHL yields 3 although its check asks for 2.
TEST(FormatDefinitionZahlTest, PropertiesForTheFieldMetadata)
{
    const Eigenschaften faelle[] = {
        {&ZAHL_2, "Zahl", 2, -1, -1},
        {&ZAHL_BIS_2, "Zahl", 0, -1, 7},
        {&GANZZAHL, "Zahl", 0, 3, 7},
        {&BETRAG_OHNE_CENT, "GeldBetragOhneCent", 0, -1, -1},
        {&BETRAG_MIT_CENT, "GeldBetragMitCent", 2, -1, -1},
        // Places not given count as cents in the type name.
        {&BETRAG_OFFEN, "GeldBetragMitCent", 0, -1, -1},
        {&BETRAG_BIS_2, "GeldBetragMitCent", 0, -1, -1},
    };
    for (const Eigenschaften& fall : faelle) {
        SCOPED_TRACE(fall.feldtyp);
        const FormatDefinitionZahl format(fall.beschreibung);
        // The any_cast needs the exact stored type: a text kept as const char* or a number kept as
        // long would throw here instead of comparing unequal. Code that reads these values depends
        // on the same types.
        EXPECT_EQ(fall.feldtyp, boost::any_cast<std::string>(*format.getMetaWert("Feldtyp")));
        EXPECT_EQ(fall.nachkommastellen, boost::any_cast<int>(*format.getMetaWert("Nachkommastellen")));
        EXPECT_EQ(fall.minLaenge, boost::any_cast<int>(*format.getMetaWert("MinLaenge")));
        EXPECT_EQ(fall.maxLaenge, boost::any_cast<int>(*format.getMetaWert("MaxLaenge")));
        // An assertion and not an expectation, because the next line dereferences the pointer and
        // must not run on null.
        ASSERT_NE(nullptr, format.getMetaWert("Format"));
        // The name is known but carries no value: the pointer is set, the any behind it is empty.
        EXPECT_TRUE(format.getMetaWert("Format")->empty());
        EXPECT_EQ(IFormatDefinition::TYP_ZAHL, format.getTyp());
    }
    EXPECT_TRUE(FormatDefinitionZahl(&ZAHL_2).isVorzeichenErlaubt());
    EXPECT_FALSE(FormatDefinitionZahl(&GANZZAHL).isVorzeichenErlaubt());
}

// The separator is looked up in order: display settings, then metadata, then a point if neither is
// passed. Only a fixed number of places adds zeros, so ZAHL_BIS_2, which merely limits them, gives
// a bare "0".
TEST(FormatDefinitionZahlTest, ZeroShowsTheDecimalPlacesWithTheDisplaySeparator)
{
    const test::FormatMetadaten komma(',', 2021);
    const DarstellungsInformation punkt = test::darstellung({{"DezimalTrenner", "."}});
    EXPECT_EQ("0,00", FormatDefinitionZahl(&ZAHL_2).getNullWert(&komma, nullptr));
    EXPECT_EQ("0.00", FormatDefinitionZahl(&ZAHL_2).getNullWert(&komma, &punkt));
    EXPECT_EQ("0.00", FormatDefinitionZahl(&ZAHL_2).getNullWert(nullptr, nullptr));
    EXPECT_EQ("0", FormatDefinitionZahl(&GANZZAHL).getNullWert(&komma, &punkt));
    EXPECT_EQ("0", FormatDefinitionZahl(&ZAHL_BIS_2).getNullWert(&komma, nullptr));
}

// The flag picks the direction: true converts for display, false converts back to the point.
TEST(FormatDefinitionZahlTest, DisplayConversionSwapsSeparatorsOnlyWhenTheSettingsGiveOne)
{
    const FormatDefinitionZahl format(&ZAHL_2);
    const DarstellungsKontext komma('.', test::darstellung({{"DezimalTrenner", ","}}), 2021);
    // Its default separator is a comma, but there is no display setting. The value must stay as it
    // is, which proves that the default does not trigger a conversion.
    const DarstellungsKontext ohne(',', DarstellungsInformation(), 2021);
    EXPECT_EQ("1234,50", format.konvertiereFuerAnzeige("1234.50", &komma, true, nullptr));
    EXPECT_EQ("1234.50", format.konvertiereFuerAnzeige("1234,50", &komma, false, nullptr));
    EXPECT_EQ("1234.50", format.konvertiereFuerAnzeige("1234.50", &ohne, true, nullptr));
    EXPECT_EQ("1234.50", format.konvertiereFuerAnzeige("1234.50", nullptr, true, nullptr));
    EXPECT_EQ("", format.konvertiereFuerAnzeige("", &komma, true, nullptr));
}

// Point and comma are read alike, so "2,50" equals "2.5". The pairs are chosen so that shortcuts
// fail: as text "2,5" would come after "10", and with the decimals read as whole numbers 0,1 would
// come before 0,09 because 1 is less than 9.
TEST(FormatDefinitionZahlTest, ComparesByValueWhateverTheSeparator)
{
    const FormatDefinitionZahl format(&ZAHL_2);
    struct Vergleich {
        const char* a;
        const char* b;
        int ergebnis;
    };
    // A result of 0 does not prove equality, as the last two rows show: the 30-digit numbers give
    // 0 against 1 on either side.
    const Vergleich faelle[] = {
        {"2,5", "10", -1},
        {"10", "2.5", 1},
        {"2,50", "2.5", 0},
        {"-1", "0", -1},
        {"0,1", "0,09", 1},
        // Beyond the exact range a number is no number: it orders neither before nor after another.
        {"123456789012345678901234567890", "1", 0},
        {"1", "-123456789012345678901234567890", 0},
    };
    for (const Vergleich& fall : faelle) {
        EXPECT_EQ(fall.ergebnis, format.vergleiche(fall.a, fall.b)) << fall.a << " against " << fall.b;
    }
}

} // namespace
} // namespace ravlinrules_52_0
