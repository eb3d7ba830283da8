// The embedded catalogue answers every numbered message exactly as the golden table says, and the lookups
// answer 0, unknown ids and unknown combinations as documented.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "rules/errors/DefaultFehlerLookup.h"
#include "tests/rules/errors/GoldenFehlertexte.h"

namespace ravlinrules_52_0 {
namespace {

// Turns the outcome of a call into a string, so that one EXPECT_EQ covers both the throwing and
// the wording. A call that doesn't throw yields a text that matches no expected message;
// exceptions of other types pass through and fail the test.
std::string fehlermeldung(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nichts geworfen)";
}

TEST(FehlerkatalogTexte, EveryRuntimeIdGivesItsTranslatedMessage)
{
    ASSERT_EQ(std::size(goldenRuntimeFehlertexte), 88u);
    // The table has to list the ids 1 to 88 in order. Together with the size check this proves
    // that no id is missing or listed twice.
    int erwarteteId = 1;
    for (const GoldenFehlertext& golden : goldenRuntimeFehlertexte) {
        EXPECT_EQ(golden.id, erwarteteId++);
        EXPECT_EQ(getFormalenFehlertext(golden.id), golden.text) << "id " << golden.id;
    }
}

TEST(FehlerkatalogTexte, EveryPredefinedEntryGivesItsTranslatedMessage)
{
    // Fixes the number of rows before the loop, because a shortened table would otherwise pass
    // with fewer comparisons.
    ASSERT_EQ(std::size(goldenVordefinierteFehlertexte), 34u);
    for (const GoldenFehlertext& golden : goldenVordefinierteFehlertexte) {
        EXPECT_EQ(getVordefiniertenFehlertext(golden.errorKey, golden.id), golden.text)
            << golden.errorKey << " " << golden.id;
    }
}

TEST(FehlerkatalogTexte, TheEnumerationMessageIsTranslatedAsAWhole)
{
    // The result has "$Feld$" and not the usual "$<fieldName>$", which shows that the rule for the
    // whole message came before the single placeholder steps.
    EXPECT_EQ(getFormalenFehlertext(88), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
}

TEST(FehlerkatalogTexte, IdZeroGivesTheEmptyText)
{
    EXPECT_EQ(getFormalenFehlertext(0), "");
    EXPECT_EQ(getVordefiniertenFehlertext("ungueltigeIBAN", 0), "");
    // Id 0 is answered before the key matters: even an unknown key gives the empty text and no
    // error.
    EXPECT_EQ(getVordefiniertenFehlertext("keinSolcherKey", 0), "");
}

TEST(FehlerkatalogTexte, UnknownRuntimeIdsRaiseNamingTheId)
{
    // 89 is the first id above the runtime range. The line feed at the end belongs to the message.
    EXPECT_EQ(fehlermeldung([] { getFormalenFehlertext(89); }), "Unbekannte fehlerId '89'\n");
    EXPECT_EQ(fehlermeldung([] { getFormalenFehlertext(-1); }), "Unbekannte fehlerId '-1'\n");
    EXPECT_EQ(fehlermeldung([] { getFormalenFehlertext(705); }), "Unbekannte fehlerId '705'\n");
}

TEST(FehlerkatalogTexte, KeysWithOneMessageAnswerEveryIdButZero)
{
    const std::string meldung = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
    // One text serves positive and negative ids up to the largest int, whether or not the
    // catalogue lists them. Only 0 keeps its own meaning, as the check after the loop shows.
    for (const int id : {1003, 1001, -1, 1, -7, 2147483647}) {
        EXPECT_EQ(getVordefiniertenFehlertext("ungueltigeSteuernummer", id), meldung) << id;
    }
    EXPECT_EQ(getVordefiniertenFehlertext("ungueltigeSteuernummer", 0), "");
}

TEST(FehlerkatalogTexte, UnknownCombinationsRaiseNamingKeyAndId)
{
    struct Fall {
        const char* errorKey;
        int id;
        const char* meldung;
    };
    // Each row must raise an error that names both the key and the id, even when the key is empty.
    const Fall faelle[] = {
        {"ungueltigeIBAN", 605, "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n"},
        // Keys that exist only beside a different id.
        {"ungueltigeIBAN", -1, "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '-1'\n"},
        {"testIDNummer", 704, "Unbekannte Kombination aus errorKey 'testIDNummer' und fehlerId '704'\n"},
        // Runtime entries are found by id only, never by their key.
        {"stelligkeitZuLang", 6, "Unbekannte Kombination aus errorKey 'stelligkeitZuLang' und fehlerId '6'\n"},
        {"zahlZuKurz", 18, "Unbekannte Kombination aus errorKey 'zahlZuKurz' und fehlerId '18'\n"},
        // Entries without an id are not loaded.
        {"datumBereichTrennerFehlt", 1, "Unbekannte Kombination aus errorKey 'datumBereichTrennerFehlt' und "
                                        "fehlerId '1'\n"},
        {"", 601, "Unbekannte Kombination aus errorKey '' und fehlerId '601'\n"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fehlermeldung([&] { getVordefiniertenFehlertext(fall.errorKey, fall.id); }), fall.meldung);
    }
}

TEST(FehlerkatalogTexte, DefaultLookupsAnswerThroughTheBaseInterface)
{
    // An object made here and the shared one must give the same answers, as the lookup does not
    // depend on the instance.
    const DefaultFehlerLookup eigenes;
    const DefaultFehlerLookup& prozessweit = defaultFehlerLookup();
    EXPECT_EQ(eigenes.getText(76), prozessweit.getText(76));
    EXPECT_EQ(eigenes.getText("ungueltigeBIC", 102), getVordefiniertenFehlertext("ungueltigeBIC", 102));
    // Repeated calls return the same object, so a caller may keep the reference.
    EXPECT_EQ(&defaultFehlerLookup(), &prozessweit);
}

} // namespace
} // namespace ravlinrules_52_0
