// Reporting formal errors: the field key and the value filled in, the record under "formalePruefung", the
// result 1 or 2, suppression, and null identifiers, data views and sinks.
#include <gtest/gtest.h>

#include <string>

#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "tests/rules/format/FormalCheckFakes.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testfakes;

// GoogleTest builds a new fixture for each test, so every test starts with an empty sink.
class FormaleFehlermeldung : public ::testing::Test {
protected:
    // The context gets the addresses of the fixture members and must not outlive the fixture.
    // Value and suppression are the only things that vary between tests.
    FormalCheckContext kontext(std::string wert, bool unterdrueckt = false)
    {
        return FormalCheckContext(std::move(wert), &identifier, &ergebnis, unterdrueckt, nullptr, nullptr, nullptr,
                                  &daten);
    }

    FakeIdentifier identifier{"/Vordruck/Betrag"};
    FakeDaten daten;
    FakeErgebnis ergebnis;
};

TEST_F(FormaleFehlermeldung, RecordsTheCatalogueMessageWithTheFieldKey)
{
    // The text comes from the catalogue and still holds its placeholders. Reporting fills in the
    // field key.
    const std::string text = getFormalenFehlertext(STRING_ZU_LANG);
    EXPECT_EQ(meldeFormalenFehler(formaleFehlerKeys::stringZuLang, text, kontext("zu lang")), 1);
    ASSERT_EQ(ergebnis.eintraege.size(), 1u);
    const Eintrag& eintrag = ergebnis.eintraege.front();
    EXPECT_EQ(eintrag.art, 0);
    EXPECT_EQ(eintrag.pruefung, "formalePruefung");
    EXPECT_EQ(eintrag.errorKey, "stringZuLang");
    EXPECT_EQ(eintrag.identifierName, "/Vordruck/Betrag");
    // Only the field name is replaced. The placeholder for the maximum length stays, since this
    // call is not given a length.
    EXPECT_EQ(eintrag.text,
              "Das Feld '$Schluessel(/Vordruck/Betrag)$' darf maximal <maxLength> Zeichen enthalten.");
}

TEST_F(FormaleFehlermeldung, ResultIsTwoForTheTestNumberKeyOnly)
{
    // Each case gives the expected result and the expected number of records, because suppression
    // changes only the second.
    struct Fall {
        const char* errorKey;
        bool unterdrueckt;
        int ergebnis;
        std::size_t eintraege;
    };
    // The test number key gives 2 whether or not the report is suppressed. The other keys give 1,
    // even the empty one.
    const Fall faelle[] = {
        {formaleFehlerKeys::testIDNummer, false, 2, 1}, {formaleFehlerKeys::testIDNummer, true, 2, 0},
        {formaleFehlerKeys::ungueltigeIDNummer, false, 1, 1}, {formaleFehlerKeys::ungueltigeIDNummer, true, 1, 0},
        {"", false, 1, 1},
    };
    for (const Fall& fall : faelle) {
        // The sink lives for the whole test, so it is emptied before each case to count that case
        // alone.
        ergebnis.eintraege.clear();
        EXPECT_EQ(meldeFormalenFehler(fall.errorKey, "Text", kontext("1", fall.unterdrueckt)), fall.ergebnis)
            << fall.errorKey;
        EXPECT_EQ(ergebnis.eintraege.size(), fall.eintraege) << fall.errorKey;
    }
}

TEST_F(FormaleFehlermeldung, NullObjectsGiveTheEmptyKeyOrNoRecord)
{
    // No data view: the empty field key.
    const FormalCheckContext ohneDaten("w", &identifier, &ergebnis, false, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(meldeFormalenFehler("k", "'$<fieldName>$'", ohneDaten), 1);
    ASSERT_EQ(ergebnis.eintraege.size(), 1u);
    // The dollar signs belong to the text and remain when the key between them is empty.
    EXPECT_EQ(ergebnis.eintraege[0].text, "'$$'");

    // No identifier: the record needs one, so nothing is recorded; the result stays.
    const FormalCheckContext ohneIdentifier("w", nullptr, &ergebnis, false, nullptr, nullptr, nullptr, &daten);
    // The result depends on the error key alone, so it is 2 even though nothing could be recorded.
    EXPECT_EQ(meldeFormalenFehler(formaleFehlerKeys::testIDNummer, "<fieldName>", ohneIdentifier), 2);
    EXPECT_EQ(ersetzeFeldUndWert("$Feld$", ohneIdentifier), "$$");
    // Still the one record from the case without a data view. This shows that the call without an
    // identifier added none.
    EXPECT_EQ(ergebnis.eintraege.size(), 1u);

    // No sink.
    const FormalCheckContext ohneErgebnis("w", &identifier, nullptr, false, nullptr, nullptr, nullptr, &daten);
    EXPECT_EQ(meldeFormalenFehler("k", "Text", ohneErgebnis), 1);
    // The lower-level function takes sink and identifier directly and follows the same rules: null
    // for either means no record, and the key still decides the result.
    EXPECT_EQ(meldeFehlerAnErgebnis(nullptr, formaleFehlerKeys::testIDNummer, &identifier, "Text", false), 2);
    EXPECT_EQ(meldeFehlerAnErgebnis(&ergebnis, "k", nullptr, "Text", false), 1);
    EXPECT_EQ(ergebnis.eintraege.size(), 1u);
}

TEST_F(FormaleFehlermeldung, ErsetzeFeldnameReplacesEveryPlaceholder)
{
    // Both occurrences are filled, with and without dollar signs around them.
    EXPECT_EQ(ersetzeFeldname("'$<fieldName>$' und <fieldName>", &daten, &identifier),
              "'$Schluessel(/Vordruck/Betrag)$' und Schluessel(/Vordruck/Betrag)");
    // A missing data view or identifier empties the placeholder instead of leaving it in the text.
    EXPECT_EQ(ersetzeFeldname("<fieldName>", nullptr, &identifier), "");
    EXPECT_EQ(ersetzeFeldname("<fieldName>", &daten, nullptr), "");
    EXPECT_EQ(ersetzeFeldname("ohne Platzhalter", &daten, &identifier), "ohne Platzhalter");
}

TEST_F(FormaleFehlermeldung, ErsetzeFeldUndWertFillsValueThenKey)
{
    // The value placeholder is replaced together with its dollar signs, while those around the
    // field key are kept.
    EXPECT_EQ(ersetzeFeldUndWert("Wert $Feld.Wert$ in $Feld$, nochmals $Feld.Wert$", kontext("12")),
              "Wert 12 in $Schluessel(/Vordruck/Betrag)$, nochmals 12");
    // The value goes in first, so a "$Feld$" it brings along is filled too.
    EXPECT_EQ(ersetzeFeldUndWert("$Feld.Wert$", kontext("$Feld$")), "$Schluessel(/Vordruck/Betrag)$");
}

TEST_F(FormaleFehlermeldung, SuppressedReportsRecordNothing)
{
    // Suppression silences the record but not the verdict: the caller still gets 1 for the error.
    EXPECT_EQ(meldeFormalenFehler("feldLeer", getFormalenFehlertext(FELD_LEER), kontext("", true)), 1);
    EXPECT_TRUE(ergebnis.eintraege.empty());
}

TEST(FormalCheckContext, KeepsWhatItIsGiven)
{
    FakeIdentifier identifier("/A");
    FakeErgebnis ergebnis;
    FakeDaten daten;
    FormalCheckContext kontext("anzeige", &identifier, &ergebnis, true, nullptr, nullptr, nullptr, &daten);
    EXPECT_EQ(kontext.getWert(), "anzeige");
    // The value can be replaced after construction, for example when a displayed value has been
    // converted to its stored form.
    kontext.setWert("daten");
    EXPECT_EQ(kontext.getWert(), "daten");
    // Addresses are compared, not contents: the context hands back the very objects it was given,
    // so these must outlive it.
    EXPECT_EQ(kontext.getIdentifier(), &identifier);
    EXPECT_EQ(kontext.getErgebnis(), &ergebnis);
    EXPECT_TRUE(kontext.isFehlerUnterdrueckt());
    EXPECT_EQ(kontext.getDaten(), &daten);
    EXPECT_EQ(kontext.getDefdaten(), nullptr);
    EXPECT_EQ(kontext.getLogger(), nullptr);
}

} // namespace
} // namespace ravlinrules_52_0
