// The tax-number check against a fake of the tax-office data: ids in the order of the checks, the
// check-digit procedure of each Land, Negativmuster, and every kind of broken data.
#include "rules/verifier/SteuernummerVerifier.h"
#include "rules/verifier/BundessteuernummerVerifier.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeDefdaten.h"

namespace {

using namespace ravlinrules_52_0;
using namespace ravlinrules_52_0::testing;

// Feeds numbers to the verifier and compares the id it returns, where 0 means valid and the ids
// 1001 to 1005 stand for shape, Finanzamt, Bezirk, Negativmuster and check digit. A wrong value
// yields an id, but broken master data raises std::runtime_error, whose text is compared instead.
// The fake also records the last request for a procedure, which shows the Finanzamt and Bezirk
// that were cut out of the number. The federal verifier at the end uses the same data but answers
// its invalid values with the single id 301.
const SteuernummerVerifier& verifier() {
    return SteuernummerVerifier::instance();
}

// The returned "no exception" equals none of the expected messages, so a call that fails to raise
// shows up as a mismatch. Exceptions not derived from std::runtime_error pass through.
template <class Aufruf>
std::string fehlermeldung(Aufruf aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

TEST(SteuernummerVerifier, CheckGivesTheIdOfTheFirstFailingStep) {
    const FakeDefdaten defdaten;
    // The number splits as 2812 0 123 45676, but for Land 51 as 5133 0 1234 5678, so the Bezirk
    // has three or four digits. A procedure with an unknown name gives 1005, while a Land with no
    // procedure raises, as tested below.
    const std::pair<const char*, int> cases[] = {
        {"2812012345676", 0},    // 2er
        {"9181081508155", 0},    // 11er
        {"3011034567895", 0},    // 11er
        {"2405034567893", 0},    // modified 11er
        {"5133012345678", 0},    // 11er NRW
        {"", 1001},
        {"281201234567", 1001},  // twelve digits
        {"28120123456766", 1001},
        {"2812112345676", 1001}, // fifth digit not 0
        {"28120123456a6", 1001},
        {" 2812012345676", 1001},
        {"2813012345676", 1002}, // Finanzamt unknown
        {"2812000045676", 1003}, // Bezirk 000
        {"5133000005678", 1003}, // Bezirk of four digits 0000
        {"2812012345675", 1005},
        {"9181081508154", 1005},
        {"2405034567894", 1005},
        {"5133012345677", 1005},
        {"9181081500090", 1005}, // expected digit 10
        {"1101012345678", 1005}, // procedure of an unknown name
    };
    for (const auto& [wert, id] : cases) {
        SCOPED_TRACE(wert);
        EXPECT_EQ(verifier().check(wert, &defdaten), id);
    }
}

TEST(SteuernummerVerifier, WithoutDataEveryValueOfTheShapeIsValid) {
    // The check digit is wrong, yet the value is valid: without data only the shape is tested.
    EXPECT_EQ(verifier().check("2812012345675", nullptr), 0);
    EXPECT_EQ(verifier().check("9999099999999", nullptr), 0);
    EXPECT_EQ(verifier().check("9999199999999", nullptr), 1001);
    EXPECT_EQ(verifier().check("abc", nullptr), 1001);
}

TEST(SteuernummerVerifier, NegativmusterMatchingTheWholeValueGives1004) {
    FakeDefdaten defdaten;
    // The first pattern misses, since it wants 2812099, and the second matches, so the search must
    // go on past the first entry.
    defdaten.negativ[28] = {{"2812099[0-9]{6}", "unused"}, {"28120123[0-9]{5}", ""}};
    EXPECT_EQ(verifier().check("2812012345676", &defdaten), 1004);
    // A pattern matching only a part of the value does not count.
    defdaten.negativ[28] = {{"28120123", ""}};
    EXPECT_EQ(verifier().check("2812012345676", &defdaten), 0);
    // Negativmuster of another Land do not count either.
    defdaten.negativ.clear();
    defdaten.negativ[91] = {{"[0-9]{13}", ""}};
    EXPECT_EQ(verifier().check("2812012345676", &defdaten), 0);
    EXPECT_EQ(verifier().check("9181081508155", &defdaten), 1004);
}

TEST(SteuernummerVerifier, BrokenDataRaises) {
    struct Case {
        const char* name;
        void (*brich)(FakeDefdaten&);
        const char* meldung;
    };
    // Static, so that lambdas without captures, which the function pointer brich requires, can
    // name these objects. The fake is given only their address, and they outlive it.
    static const FakeVerfahren elfFaktoren("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3});
    static const FakeVerfahren zuVieleSummanden("2er-Verfahren", FAKTOREN_ZWEI, std::vector<int>(13, 1));
    const Case cases[] = {
        {"broken Negativmuster", [](FakeDefdaten& d) { d.negativ[28] = {{"[0-9", ""}}; },
         "Das Negativmuster \"[0-9\" hat eine ungueltige Syntax."},
        {"no record", [](FakeDefdaten& d) { d.ohneLandRecord = true; },
         "Die Steuernummer-Stammdaten enthalten keinen Datensatz fuer das Land 28"},
        {"no procedure", [](FakeDefdaten& d) { d.verfahrenJeLand.erase(28); },
         "Die Steuernummer-Stammdaten enthalten kein Pruefziffernverfahren fuer die Steuernummer 2812012345676"},
        {"eleven factors", [](FakeDefdaten& d) { d.ersatzVerfahren = &elfFaktoren; },
         "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12."},
        {"more summands than factors", [](FakeDefdaten& d) { d.ersatzVerfahren = &zuVieleSummanden; },
         "Der Array mit den im Pruefziffernverfahren notwendigen Summanden ist laenger als der Array der Faktoren."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDefdaten defdaten;
        c.brich(defdaten);
        EXPECT_EQ(fehlermeldung([&] { verifier().check("2812012345676", &defdaten); }), c.meldung);
    }
}

TEST(SteuernummerVerifier, SharedCheckWithTheCallersPattern) {
    FakeDefdaten defdaten;
    const RegexPattern datenform("([0-9]{2})([0-9]{2})0[0-9]{8}");
    const RegexPattern kurz("([0-9]{2})([0-9]{2})[0-9]{3}");
    const RegexPattern ohneGruppen("28120[0-9]{8}");
    struct Case {
        const RegexPattern& muster;
        const char* wert;
        bool bekannt;
        int id;
    };
    // The caller's pattern decides about 1001 and must match the whole value, so kurz refuses the
    // thirteen digits. 2812345 passes it but is then stopped with 1002, although bekannt is true.
    const Case cases[] = {
        {datenform, "2812012345676", true, 0},    {datenform, "2812012345675", true, 1005},
        {datenform, "2812012345676", false, 1002}, {datenform, "281201234567", true, 1001},
        {kurz, "2812345", true, 1002},            // matches the caller's pattern, not the 13-digit Land check
        {kurz, "2812012345676", true, 1001},      {ohneGruppen, "2812012345676", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wert);
        EXPECT_EQ(verifier().pruefeSteuernummer(c.wert, &defdaten, c.muster, c.bekannt), c.id);
    }
    // Without data not even the caller's pattern is applied, unlike check(), which still gives
    // 1001 for a wrong shape.
    EXPECT_EQ(verifier().pruefeSteuernummer("x", nullptr, datenform, false), 0);
    // Without groups the procedure is asked with the Finanzamt number -1.
    verifier().pruefeSteuernummer("2812012345676", &defdaten, ohneGruppen, true);
    // The numbers are Land, Finanzamt and Bezirk, read straight after the call because the next
    // request overwrites them. With datenform the groups 28 and 12 make up the 2812 expected
    // below.
    EXPECT_EQ(defdaten.letzteVerfahrenAnfrage, (std::vector<int>{28, -1, 123}));
    verifier().pruefeSteuernummer("2812012345676", &defdaten, datenform, true);
    EXPECT_EQ(defdaten.letzteVerfahrenAnfrage, (std::vector<int>{28, 2812, 123}));
}

TEST(SteuernummerVerifier, AnUnknownLandRaisesTheDataExceptionInTheCheck) {
    FakeDefdaten defdaten;
    // Lets 2712 pass the Finanzamt step; otherwise the check would end with 1002 before the
    // unknown Land 27 matters.
    defdaten.finanzaemter.insert(2712);
    EXPECT_EQ(fehlermeldung([&] { verifier().check("2712012345676", &defdaten); }), "Kein Land 27");
}

TEST(SteuernummerVerifier, FehlertextNamesOnlyInvalidValues) {
    const FakeDefdaten defdaten;
    const std::string e = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
    EXPECT_EQ(verifier().fehlertext("2812012345676", &defdaten), "");
    // These fail at four different steps, 1001, 1002, 1003 and 1005, yet share one text.
    for (const char* wert : {"x", "2813012345676", "2812000045676", "2812012345675"}) {
        EXPECT_EQ(verifier().fehlertext(wert, &defdaten), e) << wert;
    }
}

TEST(BundessteuernummerVerifier, ChecksTheFederalFormWithoutFinanzamt) {
    FakeDefdaten defdaten;
    const BundessteuernummerVerifier bund;
    // The 11er sum is 5+4+18+16+7+30+32+3+10 = 125, 125 mod 11 = 4, and 11-4 = 7, the last digit.
    // This form carries no Finanzamt, so the procedure is requested with -1.
    EXPECT_EQ(bund.check("9116081508157", &defdaten), 0);
    EXPECT_EQ(defdaten.letzteVerfahrenAnfrage, (std::vector<int>{91, -1, 815}));
    // The second value passes the ordinary tax-number check but is no federal number.
    for (const char* wert : {"9116081508158", "9181081508155", "911608150815", "9116000008157", ""}) {
        EXPECT_EQ(bund.check(wert, &defdaten), 301) << wert;
    }
}

TEST(BundessteuernummerVerifier, WithoutDataEveryValueIsValid) {
    const BundessteuernummerVerifier bund;
    for (const char* wert : {"9116081508157", "9116081508158", "", "abc"}) {
        // Even empty text and letters pass, because without data this verifier does not test the
        // shape either.
        EXPECT_EQ(bund.check(wert, nullptr), 0) << wert;
    }
}

} // namespace
