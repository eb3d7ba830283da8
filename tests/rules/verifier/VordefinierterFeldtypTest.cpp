// The dispatcher of a field's predefined type: the error key of every type, the dispatch of each type name to
// its verifier, the tax-number conversions under the display settings, and the check of display-form values.
#include "rules/verifier/VordefinierterFeldtyp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "FakeDefdaten.h"
#include "tests/rules/format/Darstellung.h"
#include "tests/rules/format/Formatpruefung.h"
#include "rules/format/FormalCheckContext.h"

namespace {

using namespace ravlinrules_52_0;
using ravlinrules_52_0::test::darstellung;
using ravlinrules_52_0::test::Formatpruefung;
using ravlinrules_52_0::test::Meldung;
using ravlinrules_52_0::testing::FakeDefdaten;
using Paar = std::pair<std::string, std::string>;

// Tests the class that turns a type name into a verifier, converts values if the display settings
// ask for it and returns the outcome. A result holds either an error id, with 0 for a valid value,
// or just a return value when the conversion failed and was already reported. Tests that need a
// context for the check go through Formatpruefung, whose melde runs the lambda with one and hands
// back what was reported. An unknown name is accepted by the constructor and fails only when a key
// or a check is requested.
const char* const UNGUELTIG_STEUERNUMMER = "Feld '${F}$': Sie haben eine ungültige Steuernummer angegeben.";

// An id divided by 100 must give the block: 1001 / 100 = 10 for Steuernummer, 705 / 100 = 7 for
// IDNr.
struct Typ {
    const char* name;
    const char* errorKey;
    int fehlerblock; // the hundreds of the type's error ids
};

// The loops cover the types listed here, so a new type needs a row to be tested. The two DATUM
// types share block 4, which is why the dispatch test also tells them apart by value.
const Typ TYPEN[] = {
    {"BIC", "ungueltigeBIC", 1},
    {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", 2},
    {"Bundessteuernummer", "ungueltigeBundessteuernummer", 3},
    {"DATUM_MMJJ", "ungueltigesDatumMMJJ", 4},
    {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ", 4},
    {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr", 11},
    {"EMail", "ungueltigeEmail", 5},
    {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen", 16},
    {"IBAN", "ungueltigeIBAN", 6},
    {"IBANinternational", "ungueltigeIBANinternational", 20},
    {"IDNr", "ungueltigeIDNummer", 7},
    {"Laenderkuerzel", "ungueltigesLaenderkuerzel", 8},
    {"Steuernummer", "ungueltigeSteuernummer", 10},
    {"StrafAktenzeichen", "ungueltigesStrafAktenzeichen", 18},
    {"UStIdNr", "ungueltigeUStIDNr", 9},
    {"WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer", 17},
    {"WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU", 19},
};

// "steuernummer" differs from a real name only in case and "IDNr " only by a trailing blank, so
// the lookup may neither fold case nor trim.
const char* const UNBEKANNTE_NAMEN[] = {"Postleitzahl", "steuernummer", "IDNr ", ""};

// A call that returns normally fails through ADD_FAILURE, and one that raises must carry exactly
// this text; another kind of exception leaves the helper.
template <typename Aufruf>
void erwarteFehler(const char* text, Aufruf aufruf)
{
    try {
        aufruf();
        ADD_FAILURE() << "no exception, expected " << text;
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(text, e.what());
    }
}

TEST(VordefinierterFeldtyp, EveryTypeNamesItsErrorKeyAndEveryTypeGivesTheTestKeyFor705)
{
    for (const Typ& typ : TYPEN) {
        SCOPED_TRACE(typ.name);
        const VordefinierterFeldtyp feldtyp(typ.name);
        EXPECT_EQ(typ.errorKey, feldtyp.getErrorKey(typ.fehlerblock * 100 + 1));
        // An id of 0 gives the type's own key as well; of the ids tried here only 705 changes the
        // key.
        EXPECT_EQ(typ.errorKey, feldtyp.getErrorKey(0));
        EXPECT_EQ("testIDNummer", feldtyp.getErrorKey(705));
    }
}

TEST(VordefinierterFeldtyp, AnUnknownNameFailsAtTheKeyRequestAndAtEveryCheck)
{
    const FakeDefdaten defdaten;
    const Formatpruefung pruefung;
    for (const char* name : UNBEKANNTE_NAMEN) {
        SCOPED_TRACE(name);
        const VordefinierterFeldtyp feldtyp(name);
        // The answer for 705 does not depend on the name, so even an unknown type gets the test
        // key.
        EXPECT_EQ("testIDNummer", feldtyp.getErrorKey(705));
        erwarteFehler("FeldtypName nicht unterstuetzt!", [&] { feldtyp.getErrorKey(701); });
        erwarteFehler("Ungueltiger Vordefinierter Typ", [&] { feldtyp.pruefe("x", &defdaten); });
        erwarteFehler("Ungueltiger Vordefinierter Typ", [&] {
            pruefung.melde("x", &defdaten, [&](FormalCheckContext& ctx) {
                return feldtyp.konvertiereUndPruefe(ctx).getRueckgabe();
            });
        });
    }
}

TEST(VordefinierterFeldtyp, EachNameReachesTheVerifierOfItsType)
{
    FakeDefdaten defdaten;
    // The loop needs "?" to fail for each type; this makes the fake's data refuse it as a Kuerzel
    // too.
    defdaten.gesperrtesKuerzel = "?";
    for (const Typ& typ : TYPEN) {
        SCOPED_TRACE(typ.name);
        const VordefiniertPruefErgebnis ergebnis = VordefinierterFeldtyp(typ.name).pruefe("?", &defdaten);
        // Stops the test on failure, because the id compared below has no meaning in a result that
        // holds none.
        ASSERT_TRUE(ergebnis.isFehlerId());
        EXPECT_EQ(typ.fehlerblock, ergebnis.getFehlerId() / 100) << ergebnis.getFehlerId();
        EXPECT_EQ(1, ergebnis.getRueckgabe());
    }
    // The two date types share their error ids; their values tell them apart.
    EXPECT_EQ(0, VordefinierterFeldtyp("DATUM_MMJJ").pruefe("01.24", nullptr).getFehlerId());
    EXPECT_NE(0, VordefinierterFeldtyp("DATUM_TTMMJJ").pruefe("01.24", nullptr).getFehlerId());
    EXPECT_EQ(0, VordefinierterFeldtyp("DATUM_TTMMJJ").pruefe("31.01.24", nullptr).getFehlerId());
    EXPECT_NE(0, VordefinierterFeldtyp("DATUM_MMJJ").pruefe("31.01.24", nullptr).getFehlerId());
}

TEST(VordefinierterFeldtyp, AValidTestIdentificationNumberGivesId705)
{
    // The number itself is valid; 705 marks it as a test number, and getErrorKey turns that id
    // into testIDNummer. Code that takes an id other than 0 for a malformed number would get this
    // case wrong.
    const VordefiniertPruefErgebnis ergebnis = VordefinierterFeldtyp("IDNr").pruefe("00123456785", nullptr);
    EXPECT_TRUE(ergebnis.isFehlerId());
    EXPECT_EQ(705, ergebnis.getFehlerId());
    EXPECT_EQ(0, VordefinierterFeldtyp("IDNr").pruefe("86095742719", nullptr).getFehlerId());
}

TEST(VordefinierterFeldtyp, AnEmptyValueIsNotConvertedAndTheVerifierIsNotAsked)
{
    const Formatpruefung mitKonvertierung(darstellung({{"KonvertiereSteuernummer", "j"}}));
    // Without tax-office data the tax-number verifier would throw; an unknown name would fail at the factory.
    for (const char* name : {"Steuernummer", "EinheitswertAktenzeichen", "IBAN", "Postleitzahl"}) {
        for (const bool zurAnzeige : {true, false}) {
            // The second half is filled although no check has failed, so a text there does not by
            // itself prove an invalid value.
            EXPECT_EQ(Paar("", "Wert mit der Laenge 0 wird nicht konvertiert."),
                      VordefinierterFeldtyp(name).konvertiere("", &mitKonvertierung.getKontext(), zurAnzeige, nullptr))
                << name;
        }
    }
}

struct Konvertierung {
    const char* typ;
    const char* konvertiere; // value of "KonvertiereSteuernummer"; null: not set
    const char* wert;
    bool zurAnzeige;
    Paar ergebnis;
};

TEST(VordefinierterFeldtyp, OnlyTaxNumberTypesConvertAndOnlyWhenTheSettingsAskForIt)
{
    const FakeDefdaten defdaten;
    // With no setting or with "n" a tax number returns unchanged and without a text, the same
    // answer as for a type that has no conversion. Bundessteuernummer is such a type in both
    // directions, and the IBAN keeps its blanks.
    const Konvertierung faelle[] = {
        {"Steuernummer", "j", "2812012345676", true, {"12/123/45676@28", ""}},
        {"Steuernummer", "j", "12/123/45676@28", false, {"2812012345676", ""}},
        {"Steuernummer", "j", "2812012345670", true, {"2812012345670", "Konvertiere nur gültige Steuernummmern."}},
        {"Steuernummer", nullptr, "2812012345676", true, {"2812012345676", ""}},
        {"Steuernummer", "n", "12/123/45676@28", false, {"12/123/45676@28", ""}},
        {"Bundessteuernummer", "j", "9116081508157", true, {"9116081508157", ""}},
        {"Bundessteuernummer", "j", "9116081508157", false, {"9116081508157", ""}},
        {"IBAN", "j", "DE02 1203 0000 0000 2020 51", false, {"DE02 1203 0000 0000 2020 51", ""}},
        {"Laenderkuerzel", "j", "de", true, {"de", ""}},
    };
    for (const Konvertierung& fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + fall.wert);
        const Formatpruefung pruefung(fall.konvertiere == nullptr
                                          ? DarstellungsInformation()
                                          : darstellung({{"KonvertiereSteuernummer", fall.konvertiere}}));
        EXPECT_EQ(fall.ergebnis, VordefinierterFeldtyp(fall.typ).konvertiere(fall.wert, &pruefung.getKontext(),
                                                                            fall.zurAnzeige, &defdaten));
    }
    // A null context counts as having no settings, so nothing is converted.
    EXPECT_EQ(Paar("2812012345676", ""),
              VordefinierterFeldtyp("Steuernummer").konvertiere("2812012345676", nullptr, true, &defdaten));
}

TEST(VordefinierterFeldtyp, TheVerifiersConversionErrorsPassThrough)
{
    const Formatpruefung mitKonvertierung(darstellung({{"KonvertiereSteuernummer", "j"}}));
    const VordefinierterFeldtyp steuernummer("Steuernummer");
    // Without tax-office data, and a display form without "@".
    EXPECT_THROW(steuernummer.konvertiere("12/123/45676@28", &mitKonvertierung.getKontext(), false, nullptr),
                 std::runtime_error);
    const FakeDefdaten defdaten;
    // With "j" the check expects the display form, so even a correct number in data form raises
    // for want of "@".
    EXPECT_THROW(mitKonvertierung.melde("2812012345676", &defdaten,
                                        [&](FormalCheckContext& ctx) {
                                            return steuernummer.konvertiereUndPruefe(ctx).getRueckgabe();
                                        }),
                 std::runtime_error);
}

struct Pruefung {
    const char* typ;
    const char* konvertiere;
    const char* wert;
    // When true, the next field is the error id; when false, it is the return value of a
    // conversion that failed.
    bool istFehlerId;
    int fehlerIdOderRueckgabe;
    const char* errorKey; // of the report, "" when none
    const char* text;
};

TEST(VordefinierterFeldtyp, DisplayFormValuesAreConvertedBeforeTheCheckAndAFailedConversionIsReported)
{
    const FakeDefdaten defdaten;
    // 12/123/45670@28 becomes 2812012345670, which then fails with 1005. Land 27 is refused by the
    // conversion, which reports the message itself and leaves no id. Without the setting the
    // display form goes straight to the check and fails the shape test with 1001.
    const Pruefung faelle[] = {
        {"Steuernummer", "j", "12/123/45676@28", true, 0, "", ""},
        // Converted, then checked: its data form fails the check digit.
        {"Steuernummer", "j", "12/123/45670@28", true, 1005, "", ""},
        {"Steuernummer", "j", "12/123/45676@27", false, 1, "ungueltigeSteuernummer", UNGUELTIG_STEUERNUMMER},
        {"Steuernummer", nullptr, "12/123/45676@28", true, 1001, "", ""},
        {"Steuernummer", nullptr, "2812012345676", true, 0, "", ""},
        {"Bundessteuernummer", "j", "9116081508157", true, 0, "", ""},
        {"IDNr", "j", "00123456785", true, 705, "", ""},
    };
    for (const Pruefung& fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + fall.wert);
        const Formatpruefung pruefung(fall.konvertiere == nullptr
                                          ? DarstellungsInformation()
                                          : darstellung({{"KonvertiereSteuernummer", fall.konvertiere}}));
        const VordefinierterFeldtyp feldtyp(fall.typ);
        // Filled inside the lambda, since melde hands back the report and the return value but not
        // the result object.
        bool istFehlerId = false;
        int fehlerId = 0;
        const Meldung meldung = pruefung.melde(fall.wert, &defdaten, [&](FormalCheckContext& ctx) {
            const VordefiniertPruefErgebnis ergebnis = feldtyp.konvertiereUndPruefe(ctx);
            istFehlerId = ergebnis.isFehlerId();
            fehlerId = ergebnis.getFehlerId();
            // The converted value must not be written back: the caller's context still holds the
            // display form after the check.
            EXPECT_EQ(fall.wert, ctx.getWert()) << "the caller's context keeps its value";
            return ergebnis.getRueckgabe();
        });
        EXPECT_EQ(fall.istFehlerId, istFehlerId);
        EXPECT_EQ(fall.fehlerIdOderRueckgabe, istFehlerId ? fehlerId : meldung.ergebnis);
        EXPECT_EQ(fall.errorKey, meldung.key);
        EXPECT_EQ(pruefung.mitFeld(fall.text), meldung.text);
        // An id such as 1005 alone produces no message; turning it into one is left to the caller
        // of konvertiereUndPruefe.
        EXPECT_EQ(*fall.errorKey == '\0' ? 0 : 1, meldung.anzahl);
    }
}

} // namespace
