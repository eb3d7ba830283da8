// The refined lookup: predefined-type texts lose their field label, runtime texts and errors stay.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rules/errors/UtilFehlerLookup.h"

namespace ravlinrules_52_0 {
namespace {

TEST(UtilFehlerLookup, EntferneFeldbezeichnungCutsUpToTheFirstColon)
{
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    // The label is cut only if the text starts with exactly "Feld" and contains a colon. The cut
    // ends after the first colon and the white space behind it, so "Feld 'a:b': Rest" leaves "b':
    // Rest", while a blank at the end of the text stays.
    const Fall faelle[] = {
        {"Feld 'K': Sie haben ein ungültiges Aktenzeichen angegeben.",
         "Sie haben ein ungültiges Aktenzeichen angegeben."},
        {"Feld 'a:b': Rest", "b': Rest"},
        {"Feld:  \t\n\v\f\rRest ", "Rest "},
        {"Feld:", ""},
        {"Feld 'K' ohne Doppelpunkt", "Feld 'K' ohne Doppelpunkt"},
        {"Das Feld 'K': Rest", "Das Feld 'K': Rest"},
        {"feld 'K': Rest", "feld 'K': Rest"},
        {"Fel: Rest", "Fel: Rest"},
        {"", ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(entferneFeldbezeichnung(fall.text), fall.erwartet) << fall.text;
    }
}

TEST(UtilFehlerLookup, CatalogueTextsLoseTheirLabel)
{
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getText("ungueltigesEinheitswertAktenzeichen", 1601),
              "Sie haben ein ungültiges Aktenzeichen angegeben.");
    EXPECT_EQ(lookup.getText("ungueltigeBIC", 102),
              "Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im RAVLIN-Verfahren nicht "
              "unterstützt.");
    // Without a leading "Feld" the text stays.
    EXPECT_EQ(lookup.getText("ungueltigesDatumMMJJ", 401),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ).");
    // The empty text for id 0 passes through the cut unchanged.
    EXPECT_EQ(lookup.getText("ungueltigeIBAN", 0), "");
}

TEST(UtilFehlerLookup, RefinesOnlyThePredefinedLookup)
{
    const UtilFehlerLookup util;
    // Calling through the base reference proves that getText with key and id is virtual and really
    // overridden, not just hidden.
    const DefaultFehlerLookup& alsBasis = util;
    // Through the base class the override answers; the runtime lookup is the inherited one.
    EXPECT_EQ(alsBasis.getText("ungueltigeSteuernummer", 1001), "Sie haben eine ungültige Steuernummer angegeben.");
    // Overriding one getText hides the other overloads of that name, so this call also needs the
    // inherited one to be visible in the derived class.
    EXPECT_EQ(util.getText(7), DefaultFehlerLookup().getText(7));
    // The runtime text still starts with its label, so the cut was not applied to it.
    EXPECT_EQ(util.getText(7).rfind("Feld '$<fieldName>$': ", 0), 0u);
    // The free function always takes the unrefined text.
    EXPECT_EQ(getVordefiniertenFehlertext("ungueltigeSteuernummer", 1001),
              "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
}

TEST(UtilFehlerLookup, CatalogueErrorsPassThrough)
{
    const UtilFehlerLookup lookup;
    try {
        // The refined lookup must neither swallow the error nor change its text, which is the same
        // as that of the plain lookup.
        lookup.getText("ungueltigeIBAN", 605);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    }
    EXPECT_THROW(lookup.getText(89), std::runtime_error);
}

} // namespace
} // namespace ravlinrules_52_0
