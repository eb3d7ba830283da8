// The predefined format: verifier error ids reported under the type's key (the test identification number with
// outcome 2), the length limits of e-mail addresses, the check without a report, conversion, properties, order.
#include "rules/format/FormatDefinitionVordefiniert.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Darstellung.h"
#include "Formatpruefung.h"
#include "tests/rules/verifier/FakeDefdaten.h"

namespace ravlinrules_52_0 {
namespace {

using test::darstellung;
using test::Erwartung;
using test::Formatpruefung;
using testing::FakeDefdaten;

// One row holds the arguments of the constructor, the value to check and the expected report.
struct Fall {
    int minLaenge;
    int maxLaenge;
    const char* typ;
    const char* wert;
    Erwartung erwartung;
};

TEST(FormatDefinitionVordefiniert, ErrorIdsAreReportedUnderTheTypesKey)
{
    const FakeDefdaten defdaten;
    // The address ab@com has six characters, so limits of 6 pass while a maximum of 5 or a minimum
    // of 7 fails; 0 means no limit. The last row has seven characters against a maximum of 5 and
    // still reports the invalid address, because the lengths are looked at after the address
    // itself has been accepted.
    const Fall faelle[] = {
        {0, 0, "IDNr", "86095742719", {0, "", 0, ""}},
        {0, 0, "IDNr", "8609574271", {1, "ungueltigeIDNummer", 0, "Feld '${F}$': Ungültige Identifikationsnummer."}},
        {0, 0, "IDNr", "00123456785",
         {2, "testIDNummer", 0,
          "Feld '${F}$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."}},
        {0, 0, "Steuernummer", "2812012345676", {0, "", 0, ""}},
        {0, 0, "Steuernummer", "2812012345670",
         {1, "ungueltigeSteuernummer", 0, "Feld '${F}$': Sie haben eine ungültige Steuernummer angegeben."}},
        // The limits hold for e-mail addresses only.
        {1, 3, "IDNr", "86095742719", {0, "", 0, ""}},
        {0, 0, "EMail", "ab@com", {0, "", 0, ""}},
        {0, 6, "EMail", "ab@com", {0, "", 0, ""}},
        {0, 5, "EMail", "ab@com",
         {1, "stringZuLang", 47, "Das Feld '${F}$' darf maximal 5 Zeichen enthalten."}},
        {7, 0, "EMail", "ab@com",
         {1, "stringZuKurz", 46, "Das Feld '${F}$' muss mindestens 7 Zeichen enthalten."}},
        {6, 6, "EMail", "ab@com", {0, "", 0, ""}},
        {0, 5, "EMail", "kein-at", {1, "ungueltigeEmail", 0, "Feld '${F}$': ungültige E-Mail-Adresse."}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + fall.wert);
        const FormatDefinitionVordefiniert format(fall.minLaenge, fall.maxLaenge, fall.typ);
        const Formatpruefung pruefung;
        test::erwarte(pruefung, pruefung.pruefe(format, fall.wert, nullptr, &defdaten), fall.erwartung);
    }
}

TEST(FormatDefinitionVordefiniert, ADisplayFormTaxNumberIsCheckedInItsDataForm)
{
    const FakeDefdaten defdaten;
    const FormatDefinitionVordefiniert format(0, 0, "Steuernummer");
    // With this setting, "12/123/45676@28" is turned into "2812012345676" before the check: the
    // part after the @ goes first, then 12, a 0, 123 and 45676.
    const Formatpruefung konvertierend(darstellung({{"KonvertiereSteuernummer", "j"}}));
    const Formatpruefung wortgetreu;
    const char* const fehler = "Feld '${F}$': Sie haben eine ungültige Steuernummer angegeben.";
    test::erwarte(konvertierend, konvertierend.pruefe(format, "12/123/45676@28", nullptr, &defdaten), {0, "", 0, ""});
    // The same digits under 27 instead of 28 are rejected, so the part after the @ takes part in
    // the check.
    test::erwarte(konvertierend, konvertierend.pruefe(format, "12/123/45676@27", nullptr, &defdaten),
                  {1, "ungueltigeSteuernummer", 0, fehler});
    // Without the setting the display form is checked as it stands and is not a valid number.
    test::erwarte(wortgetreu, wortgetreu.pruefe(format, "12/123/45676@28", nullptr, &defdaten),
                  {1, "ungueltigeSteuernummer", 0, fehler});
}

TEST(FormatDefinitionVordefiniert, AnUnknownTypeFailsBeforeAnyReport)
{
    // The constructor accepts any type name; an unknown one shows up when a check is made.
    const FormatDefinitionVordefiniert format(0, 0, "Postleitzahl");
    const Formatpruefung pruefung;
    try {
        // The exception has to leave both the check and melde. The failure inside the lambda marks
        // a check that returned, the one after the call marks an exception that melde held back.
        pruefung.melde("12345", nullptr, [&](FormalCheckContext& ctx) {
            const int ergebnis = format.pruefe(ctx, nullptr);
            ADD_FAILURE() << "checked with " << ergebnis;
            return ergebnis;
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Ungueltiger Vordefinierter Typ", e.what());
    }
    // The check without a report rejects the unknown type in the same way.
    EXPECT_THROW(format.pruefeVordefiniert("12345", nullptr), std::runtime_error);
}

TEST(FormatDefinitionVordefiniert, TheCheckWithoutReportIgnoresLengthsAndCountsEveryIdAsInvalid)
{
    struct {
        const char* typ;
        const char* wert;
        int ergebnis;
    } const faelle[] = {
        {"EMail", "ab@com", 0},       {"EMail", "kein-at", 1},   {"IDNr", "86095742719", 0},
        {"IDNr", "00123456785", 1},   {"IDNr", "8609574271", 1}, {"BIC", "?", 1},
    };
    for (const auto& fall : faelle) {
        // The maximum of 5 would reject the six characters of ab@com in a full check, yet the
        // result here is 0. The test identification number, which gives 2 in a full check, gives 1
        // here.
        const FormatDefinitionVordefiniert format(0, 5, fall.typ);
        EXPECT_EQ(fall.ergebnis, format.pruefeVordefiniert(fall.wert, nullptr)) << fall.typ << " " << fall.wert;
    }
}

TEST(FormatDefinitionVordefiniert, ConversionKeepsTheValueAndDropsTheErrorText)
{
    const FakeDefdaten defdaten;
    const FormatDefinitionVordefiniert format(0, 0, "Steuernummer");
    const Formatpruefung konvertierend(darstellung({{"KonvertiereSteuernummer", "j"}}));
    // The pointer refers to the context inside the checker, so the checker must stay alive while
    // it is used.
    const DarstellungsKontext* kontext = &konvertierend.getKontext();
    EXPECT_EQ("12/123/45676@28", format.konvertiereFuerAnzeige("2812012345676", kontext, true, &defdaten));
    EXPECT_EQ("2812012345676", format.konvertiereFuerAnzeige("12/123/45676@28", kontext, false, &defdaten));
    // The last digit is wrong, so the number cannot be converted. It comes back unchanged, and the
    // caller gets no sign of the failure.
    EXPECT_EQ("2812012345670", format.konvertiereFuerAnzeige("2812012345670", kontext, true, &defdaten));
    EXPECT_EQ("", format.konvertiereFuerAnzeige("", kontext, true, &defdaten));
    const Formatpruefung wortgetreu;
    EXPECT_EQ("2812012345676",
              format.konvertiereFuerAnzeige("2812012345676", &wortgetreu.getKontext(), true, &defdaten));
}

TEST(FormatDefinitionVordefiniert, PropertiesAndOrder)
{
    const VordefiniertBeschreibung beschreibung{2, 34, "IBAN"};
    const FormatDefinitionVordefiniert format(&beschreibung);
    EXPECT_EQ(6, format.getTyp());
    EXPECT_EQ("IBAN", format.getTypName());
    // The type name doubles as the field type, where the string format reports a fixed word for
    // its kind.
    EXPECT_EQ("IBAN", boost::any_cast<std::string>(*format.getMetaWert("Feldtyp")));
    // The limits are reported as given for this type too, although a check applies them to e-mail
    // addresses alone.
    EXPECT_EQ(2, boost::any_cast<int>(*format.getMetaWert("MinLaenge")));
    EXPECT_EQ(34, boost::any_cast<int>(*format.getMetaWert("MaxLaenge")));
    EXPECT_TRUE(format.getMetaWert("WertWahr")->empty());
    EXPECT_EQ("", format.getNullWert(nullptr, nullptr));
    // Case is ignored and the results are exactly -1, 0 or 1. By bytes "ABD" would come before
    // "abc", but here it comes after, because d follows c.
    struct {
        const char* a;
        const char* b;
        int ergebnis;
    } const faelle[] = {{"abc", "ABD", -1}, {"ABD", "abc", 1}, {"Abc", "aBC", 0}, {"", "a", -1}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.ergebnis, format.vergleiche(fall.a, fall.b)) << fall.a << " " << fall.b;
    }
}

// The fake's data without its record of the last request, so that threads may share it.
class GemeinsameDefdaten : public FakeDefdaten {
public:
    // The first argument alone selects the entry, and an unknown one gives null. Nothing is
    // written, so concurrent calls need no lock as long as the map stays unchanged. The returned
    // pointer leads into that map and depends on this object's lifetime.
    const Pruefziffernverfahren* verfahren(int landPraefix, int, int) const override
    {
        const auto it = verfahrenJeLand.find(landPraefix);
        return it == verfahrenJeLand.end() ? nullptr : &it->second;
    }
};

TEST(FormatDefinitionVordefiniert, ThreadsShareOneFormatAndItsVerifier)
{
    const GemeinsameDefdaten defdaten;
    const FormatDefinitionVordefiniert format(0, 0, "Steuernummer");
    const Formatpruefung konvertierend(darstellung({{"KonvertiereSteuernummer", "j"}}));
    const std::vector<std::string> werte{"12/123/45676@28", "181/815/08155@91", "12/123/45670@28",
                                         "12/123/45676@27", "05 345 67893@24",  "133/1234/5678@51"};
    // The expected results come from a first pass on one thread and are then compared with literal
    // values. Without that comparison, the threads could agree on a wrong result unnoticed.
    std::vector<int> erwartet;
    for (const std::string& wert : werte) {
        erwartet.push_back(konvertierend.pruefe(format, wert, nullptr, &defdaten).ergebnis);
    }
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 0, 0}), erwartet);
    // All four vectors exist before the first thread starts. Adding one later could move them and
    // break the references the threads hold.
    std::vector<std::vector<int>> ergebnisse(4);
    std::vector<std::thread> threads;
    for (auto& ergebnis : ergebnisse) {
        // Each thread appends to its own vector, so the results need no lock; the format, checker
        // and data are shared.
        threads.emplace_back([&] {
            for (int runde = 0; runde < 20; ++runde) {
                for (const std::string& wert : werte) {
                    ergebnis.push_back(konvertierend.pruefe(format, wert, nullptr, &defdaten).ergebnis);
                }
            }
        });
    }
    // Joining comes before reading, since the vectors may still grow until their threads end.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const auto& ergebnis : ergebnisse) {
        // Six values in 20 rounds make 120 results. The size is asserted first, then i % 6 finds
        // the value: result 8 belongs to value 2, which is expected to give 1.
        ASSERT_EQ(werte.size() * 20, ergebnis.size());
        for (std::size_t i = 0; i < ergebnis.size(); ++i) {
            EXPECT_EQ(erwartet[i % werte.size()], ergebnis[i]) << werte[i % werte.size()];
        }
    }
}

} // namespace
} // namespace ravlinrules_52_0
