/*
 * Tests the string format built from arrays and limits in memory: free text with lengths and an
 * optional pattern, closed enumerations, and open ones whose values are mere suggestions. The
 * constant descriptions below are shared by the tests, and the formats are constructed from
 * pointers to them. Checks run through Formatpruefung, which yields a result, message key, id and
 * text to compare, while properties, conversion, categories and ordering are called on the format
 * directly. A check tests the pattern or membership first, then line breaks, then length, and
 * reports the first rule broken.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Darstellung.h"
#include "Formatpruefung.h"
#include "rules/format/FormatDefinitionString.h"

namespace ravlinrules_52_0 {
namespace {

using test::Formatpruefung;

// Field order: min and max length, the lengths reported, pattern, its message, line breaks allowed, no conversion.
const StringBeschreibung HOECHSTENS_3{-1, 3, 1, 3, "", "", true, false};
// A maximum of 0 means no upper limit; taken literally it would reject the two-character value
// that has to pass.
const StringBeschreibung MINDESTENS_2{2, 0, 2, 0, "", "", true, true};
const StringBeschreibung OHNE_UMBRUCH{0, 5, 0, 5, "", "", false, false};
// All lengths are 0 here, so the pattern alone decides. It must match the whole value: AB1234
// fails although it begins with a match.
const StringBeschreibung KENNZEICHEN{0,    0,    0, 0, "[A-Z]{2}[0-9]{3}", "Feld $Feld$: '$Feld.Wert$' passt nicht",
                                     true, false};
const StringBeschreibung KENNZEICHEN_OHNE_TEXT{0, 0, 0, 0, "[0-9]+", "", true, false};
// ABCD matches this pattern but exceeds the maximum of 3, so it gets the standard length message
// and not the text given here.
const StringBeschreibung GROSSBUCHSTABEN_3{0, 3, 0, 3, "[A-Z]+", "nur Grossbuchstaben", false, false};

// The third value contains a line break on purpose: it is a member of the list and still fails the
// later rule on line breaks.
const char* const WERTE[] = {"A", "B", "X\nY", nullptr};
const char* const ANZEIGEWERTE[] = {"Alpha", "Beta", "Zeilen", nullptr};
// The fields are message, values, display texts, category names, category values and default
// value. The arrays end with a null pointer.
const EnumerationBeschreibung BUCHSTABEN{"", WERTE, ANZEIGEWERTE, nullptr, nullptr, "B"};
const EnumerationBeschreibung BUCHSTABEN_MIT_TEXT{"Wert $Feld.Wert$ unbekannt", WERTE, nullptr, nullptr, nullptr, ""};

const char* const FARBEN[] = {"rot", "grün", nullptr};
// The 4 is the maximum length. An unlisted "blau" passes, while "violett" fails for its seven
// characters and not for being unlisted. In UTF-8 "grün" has five bytes but four characters, so it
// fits.
const OffeneEnumerationBeschreibung FARBVORSCHLAEGE{4, FARBEN};

const char* const ZU_LANG_3 = "Das Feld '${F}$' darf maximal 3 Zeichen enthalten.";
const char* const UMBRUCH = "Das Feld '${F}$' darf keine Zeilenumbrüche enthalten.";
const char* const UNGUELTIG = "Das Feld '${F}$' enthält einen ungültigen Wert.";

// The format is held by pointer, so the formats must outlive the list of cases.
struct StringFall {
    const IFormatDefinition* format;
    bool konvertiereEnumerationen;
    std::string wert;
    test::Erwartung erwartung; // id 0 when valid or when the message is the field's own
};

TEST(FormatDefinitionStringTest, ChecksPatternMembershipLineBreaksAndLengthInThisOrder)
{
    const FormatDefinitionString hoechstens3(&HOECHSTENS_3);
    const FormatDefinitionString mindestens2(&MINDESTENS_2);
    const FormatDefinitionString ohneUmbruch(&OHNE_UMBRUCH);
    const FormatDefinitionString kennzeichen(&KENNZEICHEN);
    const FormatDefinitionString kennzeichenOhneText(&KENNZEICHEN_OHNE_TEXT);
    const FormatDefinitionString grossbuchstaben(&GROSSBUCHSTABEN_3);
    const FormatDefinitionString buchstaben(&BUCHSTABEN);
    const FormatDefinitionString buchstabenMitText(&BUCHSTABEN_MIT_TEXT);
    const FormatDefinitionString farben(&FARBVORSCHLAEGE);
    // The expectation holds result, key, id and text. The first value is six bytes but three
    // characters, so it just meets the maximum of 3; a fourth character breaks it. Rejected
    // members carry id 88 with the standard text and id 0 with the description's own text.
    const std::vector<StringFall> faelle = {
        {&hoechstens3, false, "\xC3\xA4\xC3\xB6\xC3\xBC", {0, "", 0, ""}},
        {&hoechstens3, false, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", {1, "stringZuLang", 47, ZU_LANG_3}},
        // A CR LF pair is one line break.
        {&hoechstens3, false, "a\r\nb", {0, "", 0, ""}},
        {&hoechstens3, false, "a\r\nbc", {1, "stringZuLang", 47, ZU_LANG_3}},
        // Invalid UTF-8 counts its bytes.
        {&hoechstens3, false, "\xC3\x28", {0, "", 0, ""}},
        {&hoechstens3,
         false,
         "\xC3\x28"
         "AB",
         {1, "stringZuLang", 47, ZU_LANG_3}},
        {&mindestens2, false, "a", {1, "stringZuKurz", 46, "Das Feld '${F}$' muss mindestens 2 Zeichen enthalten."}},
        {&mindestens2, false, "", {1, "stringZuKurz", 46, "Das Feld '${F}$' muss mindestens 2 Zeichen enthalten."}},
        {&mindestens2, false, "\xC3\xA4\xC3\xB6", {0, "", 0, ""}},
        {&ohneUmbruch, false, "a\nb", {1, "stringMitNewline", 48, UMBRUCH}},
        {&ohneUmbruch, false, "a\rb", {1, "stringMitNewline", 48, UMBRUCH}},
        // The line break is found before the length.
        {&ohneUmbruch, false, "abcdefgh\n", {1, "stringMitNewline", 48, UMBRUCH}},
        {&kennzeichen, false, "AB123", {0, "", 0, ""}},
        {&kennzeichen, false, "ab123", {1, "stringFalschesMuster", 0, "Feld ${F}$: 'ab123' passt nicht"}},
        {&kennzeichen, false, "AB1234", {1, "stringFalschesMuster", 0, "Feld ${F}$: 'AB1234' passt nicht"}},
        // An empty message still reports the failure.
        {&kennzeichenOhneText, false, "x", {1, "stringFalschesMuster", 0, ""}},
        {&grossbuchstaben, false, "ABCD", {1, "stringZuLang", 47, ZU_LANG_3}},
        {&buchstaben, false, "A", {0, "", 0, ""}},
        {&buchstaben, false, "Alpha", {1, "stringFalschesMuster", 88, UNGUELTIG}},
        {&buchstaben, true, "Alpha", {0, "", 0, ""}},
        {&buchstaben, true, "A", {1, "stringFalschesMuster", 88, UNGUELTIG}},
        // A listed value with a line break still breaks the rule on line breaks.
        {&buchstaben, false, "X\nY", {1, "stringMitNewline", 48, UMBRUCH}},
        {&buchstabenMitText, false, "C", {1, "stringFalschesMuster", 0, "Wert C unbekannt"}},
        // Without display texts the values are checked in data form whatever the settings say.
        {&buchstabenMitText, true, "A", {0, "", 0, ""}},
        {&farben, false, "blau", {0, "", 0, ""}},
        {&farben, false, "violett", {1, "stringZuLang", 47, "Das Feld '${F}$' darf maximal 4 Zeichen enthalten."}},
        {&farben, false, "a\nb", {1, "stringMitNewline", 48, UMBRUCH}},
    };
    for (const StringFall& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        // The setting "j" makes the check expect display texts, so Alpha passes and A fails; with
        // empty settings it is the other way round.
        const DarstellungsInformation info = fall.konvertiereEnumerationen
                                                 ? test::darstellung({{"KonvertiereEnumerationen", "j"}})
                                                 : DarstellungsInformation();
        // A new checker per case keeps the settings of one case from reaching the next.
        const Formatpruefung pruefung(info);
        test::erwarte(pruefung, pruefung.pruefe(*fall.format, fall.wert), fall.erwartung);
    }
}

TEST(FormatDefinitionStringTest, PatternThatDoesNotCompileFailsEveryCheckButNotTheConstruction)
{
    // The unbalanced parenthesis is not noticed by the constructor, because the pattern is
    // compiled at the first check.
    const StringBeschreibung kaputt{0, 0, 0, 0, "(", "", true, false};
    const FormatDefinitionString format(&kaputt);
    // The second round shows that a failed compilation is not remembered as done: the next check
    // throws the same error again.
    for (int i = 0; i < 2; ++i) {
        try {
            Formatpruefung().pruefe(format, "x");
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("Pattern ( nicht valide", e.what());
        }
    }
}

TEST(FormatDefinitionStringTest, PatternIsCompiledOnceForChecksOnSeveralThreads)
{
    // No check has run on this format yet, so the threads can meet at the first compilation of its
    // pattern.
    const FormatDefinitionString format(&KENNZEICHEN);
    // The threads count mismatches here and the test asserts once after joining them. The counter
    // is atomic because several threads may increment it at the same time.
    std::atomic<int> fehler{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&format, &fehler, t] {
            const Formatpruefung pruefung;
            for (int i = 0; i < 50; ++i) {
                // Neighbouring threads are out of step: at i = 0, thread 0 checks the valid value
                // and thread 1 the invalid one. A result leaking between threads would therefore
                // show as a mismatch.
                const bool gueltig = (i + t) % 2 == 0;
                if (pruefung.pruefe(format, gueltig ? "XY987" : "xy987").ergebnis != (gueltig ? 0 : 1)) {
                    ++fehler;
                }
            }
        });
    }
    // The threads hold references to the format and the counter, so they must end before these
    // locals do. Destroying a thread that is still joinable would also terminate the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(0, fehler.load());
}

TEST(FormatDefinitionStringTest, ClosedEnumerationListsItsValuesTextsAndCategories)
{
    const char* const werte[] = {"N", "S", nullptr};
    const char* const kategorien[] = {"Region", "Klima", nullptr};
    // The category values lie flat, one group per value in the order of the category names. The
    // position is value index times 2 plus category index: Region of S is 1 * 2 + 0 = 2, which is
    // "Sued", and Klima of N is 0 * 2 + 1 = 1, which is "kalt".
    const char* const kategorieWerte[] = {"Nord", "kalt", "Sued", "warm", nullptr};
    const EnumerationBeschreibung himmelsrichtungen{"falsch", werte, nullptr, kategorien, kategorieWerte, ""};
    const FormatDefinitionString format(&himmelsrichtungen);
    EXPECT_EQ("Sued", format.getAnzeigewert("S", "Region"));
    EXPECT_EQ("kalt", format.getAnzeigewert("N", "Klima"));
    // An unknown category and an unknown value both give an empty string and not an exception.
    EXPECT_EQ("", format.getAnzeigewert("N", "Farbe"));
    EXPECT_EQ("", format.getAnzeigewert("W", "Region"));
    // The reference points into the property held by the format, so it is valid no longer than the
    // format is.
    const auto& alle =
        boost::any_cast<const FormatDefinitionString::Kategorien&>(*format.getMetaWert("EnumerationCategoryValues"));
    EXPECT_EQ((std::map<std::string, std::string>{{"Region", "Nord"}, {"Klima", "kalt"}}), alle.at("N"));
    // Listed enumerations have no category index.
    EXPECT_TRUE(format.getEnumerationWerte({"Nord"}).empty());

    // A value listed twice keeps the category values of its first place, as its first row does in a table.
    const char* const doppelt[] = {"N", "N", nullptr};
    const char* const regionen[] = {"Region", nullptr};
    const char* const doppelteWerte[] = {"Nord", "Polar", nullptr};
    const EnumerationBeschreibung zweimal{"", doppelt, nullptr, regionen, doppelteWerte, ""};
    EXPECT_EQ("Nord", FormatDefinitionString(&zweimal).getAnzeigewert("N", "Region"));

    // Two values with two categories need 2 * 2 = 4 entries. Position 3 is missing, and the
    // constructor reports this instead of leaving the gap to a later lookup.
    const char* const zuKurz[] = {"Nord", "kalt", "Sued", nullptr};
    const EnumerationBeschreibung unvollstaendig{"", werte, nullptr, kategorien, zuKurz, ""};
    try {
        FormatDefinitionString kaputt(&unvollstaendig);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("invalid vector subscript", e.what());
    }
}

TEST(FormatDefinitionStringTest, PropertiesOfEachKind)
{
    const FormatDefinitionString string(&HOECHSTENS_3);
    EXPECT_EQ("String", boost::any_cast<std::string>(*string.getMetaWert("Feldtyp")));
    // A minimum of -1 is reported as the long 1, not as an int.
    EXPECT_EQ(1L, boost::any_cast<long>(*string.getMetaWert("MinLaenge")));
    // The pointer form of any_cast gives null for a wrong type instead of throwing, which pins
    // down the type. A minimum of 2 is stored as an int, so a reader of this property has to
    // expect both types.
    EXPECT_EQ(nullptr, boost::any_cast<int>(string.getMetaWert("MinLaenge")));
    EXPECT_EQ(3, boost::any_cast<int>(*string.getMetaWert("MaxLaenge")));
    // The property exists but holds nothing. Callers can dereference the pointer and must test for
    // empty before casting.
    EXPECT_TRUE(string.getMetaWert("Fehlertext")->empty());
    EXPECT_TRUE(string.getMetaWert("EnumerationWerte")->empty());
    // The display lengths come from the description's third and fourth fields, so the minimum here
    // is 1 although the one used for checking is -1.
    EXPECT_EQ(1, string.getAnzeigeMinLaenge());
    EXPECT_EQ(3, string.getAnzeigeMaxLaenge());
    EXPECT_FALSE(string.isKeineKonvertierung());
    EXPECT_TRUE(FormatDefinitionString(&MINDESTENS_2).isKeineKonvertierung());
    EXPECT_EQ(2, boost::any_cast<int>(*FormatDefinitionString(&MINDESTENS_2).getMetaWert("MinLaenge")));
    EXPECT_EQ("nur Grossbuchstaben",
              boost::any_cast<std::string>(*FormatDefinitionString(&GROSSBUCHSTABEN_3).getMetaWert("Fehlertext")));

    const FormatDefinitionString enumeration(&BUCHSTABEN);
    EXPECT_EQ("Enumeration", boost::any_cast<std::string>(*enumeration.getMetaWert("Feldtyp")));
    EXPECT_EQ(1, boost::any_cast<int>(*enumeration.getMetaWert("MinLaenge")));
    EXPECT_EQ(-1, boost::any_cast<int>(*enumeration.getMetaWert("MaxLaenge")));
    // A closed enumeration reports an empty message as an empty string, whereas the free text
    // format above leaves the property empty.
    EXPECT_EQ("", boost::any_cast<std::string>(*enumeration.getMetaWert("Fehlertext")));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "X\nY"}),
              boost::any_cast<std::vector<std::string>>(*enumeration.getMetaWert("EnumerationWerte")));
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta", "Zeilen"}),
              boost::any_cast<std::vector<std::string>>(*enumeration.getMetaWert("EnumerationOberflaechenwerte")));
    EXPECT_EQ("B", boost::any_cast<std::string>(*enumeration.getMetaWert("SValue")));
    // The display lengths are both -1, although the property for the minimum says 1.
    EXPECT_EQ(-1, enumeration.getAnzeigeMinLaenge());
    EXPECT_EQ(-1, enumeration.getAnzeigeMaxLaenge());
    EXPECT_EQ(IFormatDefinition::TYP_STRING, enumeration.getTyp());
    EXPECT_EQ("", enumeration.getNullWert(nullptr, nullptr));
    // The text is returned as a template: $Feld$ is still in it, as it is replaced when a check
    // reports the message.
    EXPECT_EQ("Das Feld '$Feld$' enthält einen ungültigen Wert.", enumeration.getFehlertextFuerEnumeration());

    const FormatDefinitionString ohneStandard(&BUCHSTABEN_MIT_TEXT);
    // An empty default value becomes an empty property, not an empty string. The assertion on the
    // pointer stops the test before a null could be dereferenced.
    ASSERT_NE(nullptr, ohneStandard.getMetaWert("SValue"));
    EXPECT_TRUE(ohneStandard.getMetaWert("SValue")->empty());
    // Without display texts the property holds a vector with no elements, so the cast succeeds and
    // needs no test for empty.
    EXPECT_TRUE(
        boost::any_cast<std::vector<std::string>>(*ohneStandard.getMetaWert("EnumerationOberflaechenwerte")).empty());
    EXPECT_EQ("Wert $Feld.Wert$ unbekannt", ohneStandard.getFehlertextFuerEnumeration());

    const FormatDefinitionString offen(&FARBVORSCHLAEGE);
    EXPECT_EQ("NichtAbgeschlosseneEnumeration", boost::any_cast<std::string>(*offen.getMetaWert("Feldtyp")));
    EXPECT_EQ(4, boost::any_cast<int>(*offen.getMetaWert("MaxLaenge")));
    EXPECT_EQ(4, offen.getAnzeigeMaxLaenge());
    EXPECT_TRUE(offen.getMetaWert("Fehlertext")->empty());
    EXPECT_TRUE(offen.getMetaWert("SValue")->empty());
    // A null list is accepted and gives no suggestions.
    const OffeneEnumerationBeschreibung ohneWerte{0, nullptr};
    EXPECT_TRUE(
        boost::any_cast<std::vector<std::string>>(*FormatDefinitionString(&ohneWerte).getMetaWert("EnumerationWerte"))
            .empty());
    EXPECT_TRUE(offen.getMetaWert("Format")->empty());
}

TEST(FormatDefinitionStringTest, DisplayConversionUsesTheFirstPartner)
{
    const char* const werte[] = {"A", "B", "A", nullptr};
    // The pairs by position are A-Alpha, B-Alpha and A-Anna; Rest has no value beside it.
    const char* const anzeigen[] = {"Alpha", "Alpha", "Anna", "Rest", nullptr};
    const EnumerationBeschreibung doppelt{"", werte, anzeigen, nullptr, nullptr, ""};
    const FormatDefinitionString format(&doppelt);
    const DarstellungsKontext mit('.', test::darstellung({{"KonvertiereEnumerationen", "j"}}), 2021);
    // The setting is case-sensitive: a capital J leaves conversion off.
    const DarstellungsKontext ohne('.', test::darstellung({{"KonvertiereEnumerationen", "J"}}), 2021);
    EXPECT_EQ("Alpha", format.konvertiereFuerAnzeige("A", &mit, true, nullptr));
    EXPECT_EQ("Alpha", format.konvertiereFuerAnzeige("B", &mit, true, nullptr));
    // B and A share the text Alpha, and the way back takes the first pair. B therefore turns into
    // A on a round trip, and callers cannot rely on getting the same value back.
    EXPECT_EQ("A", format.konvertiereFuerAnzeige("Alpha", &mit, false, nullptr));
    EXPECT_EQ("A", format.konvertiereFuerAnzeige("Anna", &mit, false, nullptr));
    // A value without a partner is passed through unchanged, as it is when the setting is off or
    // the context is null.
    EXPECT_EQ("Q", format.konvertiereFuerAnzeige("Q", &mit, true, nullptr));
    EXPECT_EQ("A", format.konvertiereFuerAnzeige("A", &ohne, true, nullptr));
    EXPECT_EQ("A", format.konvertiereFuerAnzeige("A", nullptr, true, nullptr));
    // Display texts beyond the values still count for the check in display form.
    EXPECT_EQ(0,
              Formatpruefung(test::darstellung({{"KonvertiereEnumerationen", "j"}})).pruefe(format, "Rest").ergebnis);
}

TEST(FormatDefinitionStringTest, ClosedEnumerationsOrderByListPositionOthersByText)
{
    // X stands at positions 0 and 2 and the first one counts, so X comes before A at position 1.
    // Counting the last one would reverse that order.
    const char* const werte[] = {"X", "A", "X", nullptr};
    const EnumerationBeschreibung liste{"", werte, nullptr, nullptr, nullptr, ""};
    const FormatDefinitionString enumeration(&liste);
    const FormatDefinitionString string(&HOECHSTENS_3);
    const FormatDefinitionString offen(&FARBVORSCHLAEGE);
    struct Vergleich {
        const FormatDefinitionString* format;
        const char* a;
        const char* b;
        int ergebnis;
    };
    // In a closed enumeration, listed values come before unlisted ones, and two unlisted values
    // compare as 0 even when they differ, so 0 does not mean equal text. The other kinds compare
    // text without regard to case. The open enumeration ignores its list: "grün" comes before
    // "rot" although "rot" is listed first.
    const Vergleich faelle[] = {
        {&enumeration, "A", "X", 1}, {&enumeration, "X", "A", -1}, {&enumeration, "A", "Q", -1},
        {&enumeration, "Q", "Z", 0}, {&enumeration, "X", "X", 0},  {&string, "abc", "ABD", -1},
        {&string, "abd", "ABC", 1},  {&string, "abc", "ABC", 0},   {&offen, "rot", "Blau", 1},
        {&offen, "grün", "rot", -1},
    };
    for (const Vergleich& fall : faelle) {
        EXPECT_EQ(fall.ergebnis, fall.format->vergleiche(fall.a, fall.b)) << fall.a << " against " << fall.b;
    }
}

} // namespace
} // namespace ravlinrules_52_0
