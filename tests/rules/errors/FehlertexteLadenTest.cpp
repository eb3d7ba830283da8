// The catalogue loader on given JSON texts: what it stores, and every defect it refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rules/errors/FehlertextTabellen.h"
#include "tests/rules/errors/KatalogJson.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testkatalog;

// Expected at the start of every load error, whether the loader or the JSON reader found the
// defect.
const std::string prefix = "Fehler beim Initialisieren der Fehlertexte: ";

// Loads into fresh tables on every call, so no case sees rows of an earlier one. Returns the error
// text, or "(geladen)" when the load succeeds, which lets the tests compare either outcome as a
// string.
std::string ladefehler(const std::string& json)
{
    FehlertextTabellen tabellen;
    try {
        ladeFehlertexte(json, tabellen);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(geladen)";
}

TEST(FehlertexteLaden, StoresTranslatedMessagesOfBothKinds)
{
    FehlertextTabellen tabellen;
    // The placeholders are translated while loading, so the tables hold the final names:
    // "<MinLaenge>" goes in and "<minLength>" is stored. The three entries end up under two keys,
    // with 601 and 602 sharing one inner map.
    ladeFehlertexte(gueltigerKatalog({vordefinierterEintrag(601, "ungueltigeIBAN", "Feld '$<FeldSchluessel>$': A"),
                                      vordefinierterEintrag(602, "ungueltigeIBAN", "B <MinLaenge>"),
                                      vordefinierterEintrag(-1, "ungueltigeEmail", "C")}),
                    tabellen);
    EXPECT_EQ(tabellen.runtimeFehlertexte.size(), 88u);
    EXPECT_EQ(tabellen.runtimeFehlertexte.at(42), "Meldung 42");
    const FehlerIdZuFehlertextMap erwartetIban = {{601, "Feld '$<fieldName>$': A"}, {602, "B <minLength>"}};
    EXPECT_EQ(tabellen.vordefinierteFehlertexte.at("ungueltigeIBAN"), erwartetIban);
    // The id -1 is stored like any other inner key. The extra parentheses keep the comma inside
    // the braces from splitting the macro argument.
    EXPECT_EQ(tabellen.vordefinierteFehlertexte.at("ungueltigeEmail"), (FehlerIdZuFehlertextMap{{-1, "C"}}));
}

TEST(FehlertexteLaden, AnEntryWithBothIdsIsAPredefinedEntryOnly)
{
    const std::string beide = R"({"feldTypVordefiniertFehlerId": 705, "runtimeFormalError": 7, "fieldtype": null,
        "errorKey": "testIDNummer", "description": "", "errorText": "Beide"})";
    FehlertextTabellen tabellen;
    // Id 7 is there once more as a runtime entry: no duplicate, and the count stays 88.
    ladeFehlertexte(gueltigerKatalog({beide}), tabellen);
    // Had the entry with both ids also counted as a runtime entry, id 7 would have been refused as
    // a duplicate or changed to "Beide".
    EXPECT_EQ(tabellen.runtimeFehlertexte.at(7), "Meldung 7");
    EXPECT_EQ(tabellen.vordefinierteFehlertexte.at("testIDNummer").at(705), "Beide");
}

TEST(FehlertexteLaden, EntriesWithoutIdAreSkipped)
{
    const std::string ohneId =
        R"({"fieldtype": "String", "errorKey": "stringFalschesMuster", "description": "", "errorText": "X"})";
    FehlertextTabellen tabellen;
    // The same entry is given twice to show that entries without an id skip the duplicate check as
    // well.
    ladeFehlertexte(gueltigerKatalog({ohneId, ohneId}), tabellen);
    EXPECT_EQ(tabellen.runtimeFehlertexte.size(), 88u);
    EXPECT_TRUE(tabellen.vordefinierteFehlertexte.empty());
}

TEST(FehlertexteLaden, EmptiesTheTablesFirst)
{
    FehlertextTabellen tabellen;
    // Rows that the new catalogue doesn't contain, so they can only disappear if the loader clears
    // the tables.
    tabellen.runtimeFehlertexte[500] = "alt";
    tabellen.vordefinierteFehlertexte["altKey"][1] = "alt";
    ladeFehlertexte(gueltigerKatalog(), tabellen);
    EXPECT_EQ(tabellen.runtimeFehlertexte.count(500), 0u);
    EXPECT_TRUE(tabellen.vordefinierteFehlertexte.empty());

    tabellen.runtimeFehlertexte[500] = "alt";
    // The tables are emptied even when the text can't be read, so a failed load leaves no old rows
    // behind.
    EXPECT_THROW(ladeFehlertexte("kein JSON", tabellen), std::runtime_error);
    EXPECT_TRUE(tabellen.runtimeFehlertexte.empty());
}

TEST(FehlertexteLaden, RefusesDefectiveCatalogues)
{
    struct Fall {
        const char* name;
        std::string json;
        std::string meldung;
    };
    std::vector<std::string> ohneText = runtimeEintraege(1, 88);
    // The ids start at 1, so index 3 holds id 4. The entry keeps its id and lacks only errorText.
    ohneText[3] = R"({"runtimeFormalError": 4, "fieldtype": null, "errorKey": "", "description": ""})";
    std::vector<std::string> ohneKey = runtimeEintraege(1, 88);
    // Index 10 holds id 11. An empty errorKey is accepted in the other runtime entries, but a
    // missing one is an error.
    ohneKey[10] = R"({"runtimeFormalError": 11, "fieldtype": null, "description": "", "errorText": "X"})";
    std::vector<std::string> doppelteRuntimeId = runtimeEintraege(1, 88);
    // Replaces id 88 with a second 5. There are still 88 entries, so the duplicate is what gets
    // reported, not the count.
    doppelteRuntimeId[87] = runtimeEintrag(5);

    // An entry with id -1 must be the only one under its key. The table tries both orders, because
    // the conflict may show up at the -1 or at the other id.
    const std::string einzigerEintrag = "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß "
                                        "einziger Eintrag in der FehlerIdZuFehlertextMap sein";
    // The runtime count must be exactly 88: 87, 89 and 0 entries get the same message. The last
    // row nests 65 levels, one more than the limit.
    const Fall faelle[] = {
        {"DoppelteVordefinierteId",
         gueltigerKatalog({vordefinierterEintrag(601, "ungueltigeIBAN"), vordefinierterEintrag(601, "ungueltigeIBAN")}),
         prefix + "Mehrmals verwendete feldTypVordefiniertFehlerId 601"},
        {"DoppelteMinusEins",
         gueltigerKatalog({vordefinierterEintrag(-1, "ungueltigeEmail"), vordefinierterEintrag(-1, "ungueltigeEmail")}),
         prefix + "Mehrmals verwendete feldTypVordefiniertFehlerId -1"},
        {"MinusEinsNachAndererId",
         gueltigerKatalog({vordefinierterEintrag(1001, "ungueltigeSteuernummer"),
                           vordefinierterEintrag(-1, "ungueltigeSteuernummer")}),
         prefix + einzigerEintrag},
        {"AndereIdNachMinusEins",
         gueltigerKatalog({vordefinierterEintrag(-1, "ungueltigeSteuernummer"),
                           vordefinierterEintrag(1001, "ungueltigeSteuernummer")}),
         prefix + einzigerEintrag},
        {"DoppelteRuntimeId", katalog(doppelteRuntimeId), prefix + "Mehrmals verwendeter runtimeFormalError 5"},
        {"ZuWenigeRuntimeEintraege", katalog(runtimeEintraege(1, 87)),
         prefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {"ZuVieleRuntimeEintraege", katalog(runtimeEintraege(1, 89)),
         prefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {"KeineEintraege", katalog({}), prefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {"OhneFormalErrors", R"({"parameters": []})", prefix + "No such node (formalErrors)"},
        {"OhneErrorText", katalog(ohneText), prefix + "No such node (errorText)"},
        {"OhneErrorKey", katalog(ohneKey), prefix + "No such node (errorKey)"},
        {"ZuTiefVerschachtelt", std::string(65, '[') + std::string(65, ']'),
         prefix + "Der Katalog ist tiefer als 64 Ebenen verschachtelt."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(ladefehler(fall.json), fall.meldung) << fall.name;
    }
}

// The reader's own messages follow the prefix; their wording belongs to the reader.
TEST(FehlertexteLaden, ReaderErrorsCarryThePrefix)
{
    std::vector<std::string> textId = runtimeEintraege(1, 88);
    // The id is present but is text instead of a number.
    textId[0] = R"({"runtimeFormalError": "eins", "fieldtype": null, "errorKey": "", "description": "", "errorText": ""})";
    std::vector<std::string> nullId = runtimeEintraege(1, 88);
    // A null id is refused, unlike a missing one, which makes the loader skip the entry. It is
    // added as an 89th element, so the 88 valid runtime entries stay complete.
    nullId.push_back(
        R"({"feldTypVordefiniertFehlerId": null, "fieldtype": null, "errorKey": "k", "description": "", "errorText": ""})");
    // Covers empty and cut-off input, a syntax error, text after the end of a complete document,
    // ids of the wrong type and a broken byte sequence.
    const std::string faelle[] = {
        "",
        "{",
        R"({"formalErrors": [}])",
        gueltigerKatalog() + "x",
        katalog(textId),
        katalog(nullId),
        // Invalid UTF-8 inside a string.
        gueltigerKatalog({vordefinierterEintrag(1, "k", "\xC3\x28")}),
    };
    for (const std::string& json : faelle) {
        const std::string meldung = ladefehler(json);
        // rfind with position 0 can match only at the start, so this tests for a leading prefix.
        // The next check demands that some text of the reader follows it.
        EXPECT_EQ(meldung.rfind(prefix, 0), 0u) << meldung;
        EXPECT_GT(meldung.size(), prefix.size()) << meldung;
    }
}

TEST(FehlertexteLaden, NestingUpToTheLimitReachesTheReader)
{
    // 64 levels are parsed (and refused only for their content); brackets inside strings do not count.
    const std::string tief = std::string(64, '[') + std::string(64, ']');
    // The error about the missing node shows that the text passed the depth check and was parsed;
    // one level more gives the depth error instead.
    EXPECT_EQ(ladefehler(tief), prefix + "No such node (formalErrors)");
    // 100 brackets would exceed the limit of 64 if those inside a string were counted.
    const std::string klammernImText = gueltigerKatalog({vordefinierterEintrag(1, "k", std::string(100, '['))});
    EXPECT_EQ(ladefehler(klammernImText), "(geladen)");
}

} // namespace
} // namespace ravlinrules_52_0
