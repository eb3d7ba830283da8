// Conversion of tax numbers between the data form and each Land's display form, its invalid results and
// its errors, and the display-pattern cache shared by threads.
#include "rules/verifier/SteuernummerVerifier.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "FakeDefdaten.h"

namespace {

using namespace ravlinrules_52_0;
using namespace ravlinrules_52_0::testing;

// Drives both conversions of the verifier, each of which returns a pair: the value and an error
// text that is empty on success. A value that cannot be converted comes back unchanged with a
// text, whereas null data or a display value without "@" raises std::runtime_error. A broken or
// absent Land record counts as an invalid value here, not as an exception. The last test has
// threads convert and ask for patterns at once and compares the addresses they were given.
const SteuernummerVerifier& verifier() {
    return SteuernummerVerifier::instance();
}

const std::string E = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const std::string NUR_GUELTIGE = "Konvertiere nur gültige Steuernummmern.";

using Paar = std::pair<std::string, std::string>;

struct Layout {
    const char* anzeige;
    const char* daten;
};

// The number after "@" supplies the start of the data form and a 0 is put in as fifth digit:
// 12/123/45676@28 becomes 28 12 0 123 45676. With 181/815/08155@91 only the 9 is used before 181,
// giving 9181. The thread test picks rows with % 5, so a sixth row would not be reached there.
const Layout LAYOUTS[] = {
    {"12/123/45676@28", "2812012345676"},   // FF/BBB/UUUUP
    {"181/815/08155@91", "9181081508155"},  // FFF/BBB/UUUUP, the Land text cut to "9"
    {"011/345/67895@30", "3011034567895"},  // 0FF/BBB/UUUUP
    {"05 345 67893@24", "2405034567893"},   // FF BBB UUUUP
    {"133/1234/5678@51", "5133012345678"},  // FFF/BBBB/UUUP
};

TEST(SteuernummerKonvertierung, EachLayoutConvertsBothWays) {
    const FakeDefdaten defdaten;
    for (const Layout& layout : LAYOUTS) {
        SCOPED_TRACE(layout.anzeige);
        EXPECT_EQ(verifier().convertToDataForm(layout.anzeige, &defdaten), Paar(layout.daten, ""));
        EXPECT_EQ(verifier().convertToDisplayForm(layout.daten, &defdaten), Paar(layout.anzeige, ""));
    }
}

TEST(SteuernummerKonvertierung, InvalidDisplayValuesComeBackWithTheErrorText) {
    const FakeDefdaten defdaten;
    for (const char* wert : {
             "12/123/45676@",     // nothing after "@"
             "12/123/45676@2x",   // Land text no number
             "12/123/45676@ 28",  // Land text not wholly a number
             "12/123/45676@27",   // a Land the data rejects
             "12-123-45676@28",   // other separators
             "12/123/4567@28",    // third group too short
             "281/815/08155@91",  // Finanzamt 9281 does not begin with 91
             "12/123/45676@028",  // the pattern wants two Land digits
             "@28",
         }) {
        SCOPED_TRACE(wert);
        EXPECT_EQ(verifier().convertToDataForm(wert, &defdaten), Paar(wert, E));
    }
}

TEST(SteuernummerKonvertierung, BrokenRecordsAreInvalidDisplayValues) {
    FakeDefdaten defdaten;
    // The same missing record makes check() raise; the conversion turns it into an ordinary
    // invalid value.
    defdaten.ohneLandRecord = true;
    EXPECT_EQ(verifier().convertToDataForm("12/123/45676@28", &defdaten), Paar("12/123/45676@28", E));
    // A record whose texts do not compile as a pattern.
    FakeDefdaten kaputt;
    // The value starts with a literal "(", so it would match if the record's text were escaped;
    // the unclosed group instead fails to compile and yields the error text. The numbers 2, 3, 4
    // are the digits per group, the last without the check digit: 12, 123, 4567 and then 6.
    kaputt.laender.at(28) = FakeLandRecord(2, 3, 4, "(", "/", "/");
    EXPECT_EQ(verifier().convertToDataForm("(12/123/45676@28", &kaputt), Paar("(12/123/45676@28", E));
}

TEST(SteuernummerKonvertierung, RecordTextsArePatternText) {
    FakeDefdaten defdaten;
    defdaten.laender.at(28) = FakeLandRecord(2, 3, 4, "", "[/-]", "\\.");
    EXPECT_EQ(verifier().convertToDataForm("12/123.45676@28", &defdaten), Paar("2812012345676", ""));
    EXPECT_EQ(verifier().convertToDataForm("12-123.45676@28", &defdaten), Paar("2812012345676", ""));
    // The second separator takes a dot only, so the slash there fails, though the first separator
    // would accept it.
    EXPECT_EQ(verifier().convertToDataForm("12-123/45676@28", &defdaten), Paar("12-123/45676@28", E));
}

TEST(SteuernummerKonvertierung, DisplayValueWithoutAtRaises) {
    const FakeDefdaten defdaten;
    try {
        verifier().convertToDataForm("12/123/45676", &defdaten);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der uebergebene String \"12/123/45676\" muss neben der Steuernummer in "
                               "Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer "
                               "enthalten.");
    }
}

TEST(SteuernummerKonvertierung, WithoutDataBothConversionsRaise) {
    const char* meldung = "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
                          "defdatenSteuernummer! (IMetafeld::convert)";
    for (bool zurAnzeige : {false, true}) {
        try {
            zurAnzeige ? verifier().convertToDisplayForm("2812012345676", nullptr)
                       : verifier().convertToDataForm("12/123/45676@28", nullptr);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), meldung);
        }
    }
}

TEST(SteuernummerKonvertierung, OnlyValidValuesConvertToTheDisplayForm) {
    const FakeDefdaten defdaten;
    // Wrong check digit, unknown Finanzamt, twelve digits, empty, and already in display form: the
    // text is the same whichever reason makes the value invalid.
    for (const char* wert : {"2812012345675", "2813012345676", "281201234567", "", "12/123/45676@28"}) {
        EXPECT_EQ(verifier().convertToDisplayForm(wert, &defdaten), Paar(wert, NUR_GUELTIGE)) << wert;
    }
}

TEST(SteuernummerKonvertierung, ThreadsShareOneCompiledPatternPerText) {
    const FakeDefdaten defdaten;
    const SteuernummerVerifier frisch;
    constexpr int THREADS = 8;
    // Sized before the threads start; each thread appends to its own inner list and reading waits
    // for the joins, so no lock is needed.
    std::vector<std::vector<const RegexPattern*>> gesehen(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int runde = 0; runde < 50; ++runde) {
                for (int praefix : {28, 91, 30, 24, 51, 11}) {
                    // Keeping the address relies on the cache leaving an entry in place once it
                    // has been handed out.
                    gesehen[t].push_back(&frisch.getAnzeigeMuster(defdaten.laender.at(praefix)));
                }
                const Layout& layout = LAYOUTS[(t + runde) % 5];
                if (frisch.convertToDataForm(layout.anzeige, &defdaten) != Paar(layout.daten, "")) {
                    // A failed conversion adds an extra null entry, so the list grows past 50 * 6
                    // = 300 and the size check after the joins fails.
                    gesehen[t].push_back(nullptr);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 28 and 11 have the same layout, so five distinct texts, each compiled into one cache entry.
    std::set<const RegexPattern*> verschieden;
    for (const auto& liste : gesehen) {
        // Must stop the test, not just note a failure: the loop below indexes gesehen[0] with i,
        // and equal sizes keep that in range.
        ASSERT_EQ(liste.size(), 50u * 6u);
        for (std::size_t i = 0; i < liste.size(); ++i) {
            EXPECT_EQ(liste[i], gesehen[0][i]);
            verschieden.insert(liste[i]);
        }
    }
    EXPECT_EQ(verschieden.size(), 5u);
    EXPECT_EQ(verschieden.count(nullptr), 0u);
}

} // namespace
