// File references per Land and mask: the check with each of its ids, the conversions in both directions,
// and the refusal to work without tax-office data.
#include "rules/verifier/EWAzVerifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "FakeDefdaten.h"

namespace {

using namespace ravlinrules_52_0;
using namespace ravlinrules_52_0::testing;

using Paar = std::pair<std::string, std::string>;

const std::string UNGUELTIG = "Sie haben ein ungültiges Aktenzeichen angegeben.";

// The fake extended by a Schleswig-Holstein layout, whose file references are checked as tax numbers.
FakeDefdaten mitSH() {
    FakeDefdaten defdaten;
    defdaten.laender.emplace(21, FakeLandRecord(2, 3, 4, "", "/", "/"));
    defdaten.verfahrenJeLand.emplace(21, FakeVerfahren("11er-Verfahren", FAKTOREN_ELF));
    return defdaten;
}

TEST(EWAzVerifier, CheckPerLand) {
    const FakeDefdaten defdaten = mitSH();
    const EWAzVerifier verifier;
    const std::pair<const char*, int> cases[] = {
        {"9102481508151234566", 0},    // BY, weighted sum
        {"9247499999999999991", 0},    // BY, prefix 92
        {"4072412345678901236", 0},    // MV
        {"1010412345678901236", 0},    // SL
        {"2801481508151234567", 0},    // BW, cross sums
        {"2601471234512345677", 0},    // HE
        {"2313481508151234567", 0},    // NI, weights 1 3 7
        {"510151231234567", 0},        // NW
        {"2457034567891", 0},          // HB, the tax-number check
        {"2171012345671", 0},          // SH
        {"2171089845677", 0},          // SH, digits 6 to 8 at their largest
        {"9102481508151234565", 1603},
        {"2801481508151234568", 1603},
        {"2313481508151234566", 1603},
        {"510151231234566", 1603},
        {"2457034567892", 1603},
        {"2457000045678", 1603},       // Bezirk 000 in the tax-number check
        {"1100012345670", 1603},       // a procedure the data does not name
        {"9181481508151234565", 1602}, // 9181 is not built in
        {"3000412345678901232", 1602},
        {"9102581508151234566", 1606}, // fifth digit 5 instead of 4
        {"9102081508151234566", 1606},
        {"2457434567891", 1606},
        {"", 1601},
        {"9", 1601},
        {"910248150815123456", 1601},  // 18 digits
        {"91024815081512345666", 1601},
        {"9102381508151234566", 1601}, // fifth digit outside 0, 4, 5
        {"910248150815123456x", 1601},
        {"1202481508151234566", 1601}, // no Land 12
        {"0102481508151234566", 1601},
        {"x102481508151234566", 1601},
        {"538453214567895", 1601},     // NW: ninth digit 4
        {"5101512312345678901", 1601}, // NW with 19 digits
        {"2171000045671", 1601},       // SH: digits 6 to 8 "000"
        {"2171089945671", 1601},       // SH: "899"
    };
    for (const auto& [wert, id] : cases) {
        EXPECT_EQ(verifier.check(wert, &defdaten), id) << wert;
    }
}

TEST(EWAzVerifier, TaxOfficeDataMayKnowMoreFinanzaemter) {
    FakeDefdaten defdaten;
    defdaten.ewazFinanzaemter = {9181};
    EXPECT_EQ(EWAzVerifier().check("9181481508151234565", &defdaten), 0);
}

TEST(EWAzVerifier, ExceptionsOfTheTaxNumberCheckPassThrough) {
    FakeDefdaten defdaten;
    defdaten.ohneLandRecord = true;
    EXPECT_THROW(EWAzVerifier().check("2457034567891", &defdaten), std::runtime_error);
}

TEST(EWAzVerifier, WithoutDataEveryOperationRaises) {
    const EWAzVerifier verifier;
    const std::function<void()> aufrufe[] = {
        [&] { verifier.check("9102481508151234566", nullptr); },
        [&] { verifier.convertToDataForm("102-481-5081-512-345-6@BY", nullptr); },
        [&] { verifier.convertToDisplayForm("9102481508151234566", nullptr); },
    };
    for (const auto& aufruf : aufrufe) {
        try {
            aufruf();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Der Parameter IDefdatenSteuernummer ist nullptr.");
        }
    }
}

TEST(EWAzVerifier, DisplayFormsConvertToTheDataForm) {
    const FakeDefdaten defdaten;
    const EWAzVerifier verifier;
    const std::pair<const char*, const char*> cases[] = {
        {"181-815-0815-123-456-7@BY", "9181481508151234567"},
        {"18181508151234567@BY", "9181481508151234567"},
        {"181/815.0815 123-456-7@BY", "9181481508151234567"},
        {"181-815-912-3456-789-0@BY", "9181481591234567890"}, // the second BY layout
        {"046-123-4567-890-123-6@BB", "3046412345678901236"},
        {"01-481-9-508151-234-5@BW", "2801448195081512345"}, // the three BW layouts
        {"01-481-5081-512-345-6@BW", "2801448150815123456"},
        {"01-481-7-50815-1234-5@BW", "2801448175081512345"},
        {"01-471-2345-123-456-7@HE", "2601447123451234567"},
        {"01-471-7-23451-2345-6@HE", "2601447172345123456"},
        {"13-481-912-3456-789-0@NI", "2313448191234567890"},
        {"101-123-1-23456-7@NW", "510151231234567"},
        {"57-345-67891@HB", "2457034567891"},
        {"71-123-45671@SH", "2171012345671"},
        {"00-000-00000@HH", "2200000000000"},
    };
    for (const auto& [anzeige, daten] : cases) {
        EXPECT_EQ(verifier.convertToDataForm(anzeige, &defdaten), Paar(daten, "")) << anzeige;
    }
}

TEST(EWAzVerifier, InvalidDisplayFormsComeBackWithTheErrorText) {
    FakeDefdaten defdaten;
    defdaten.gesperrtesKuerzel = "HE";
    const EWAzVerifier verifier;
    for (const char* wert : {
             "181-815-0815-123-456-7@",   // nothing after "@"
             "181-815-0815-123-456-7@XX", // no Land
             "181-815-0815-123-456-7@by",
             "01-471-2345-123-456-7@HE",  // refused by the data
             "181-815-0815-123-456@BY",   // a digit short
             "181--815-0815-123-456-7@BY",
             "181-815-0815-123-456-7@BW", // the BY layout under BW
             "18181508151234567",          // no "@"
             "BY",
             "",
             "181-815-0815-123-456-7@BY@BY",
         }) {
        EXPECT_EQ(verifier.convertToDataForm(wert, &defdaten), Paar(wert, UNGUELTIG)) << wert;
    }
}

TEST(EWAzVerifier, ValidDataFormsConvertToTheDisplayFormAndBack) {
    const FakeDefdaten defdaten = mitSH();
    const EWAzVerifier verifier;
    const std::pair<const char*, const char*> cases[] = {
        {"9102481508151234566", "10281508151234566@BY"}, {"2801481508151234567", "0181508151234567@BW"},
        {"510151231234567", "1011231234567@NW"},         {"2457034567891", "5734567891@HB"},
        {"2171012345671", "7112345671@SH"},
    };
    for (const auto& [daten, anzeige] : cases) {
        EXPECT_EQ(verifier.convertToDisplayForm(daten, &defdaten), Paar(anzeige, "")) << daten;
        EXPECT_EQ(verifier.convertToDataForm(anzeige, &defdaten), Paar(daten, "")) << anzeige;
    }
}

TEST(EWAzVerifier, InvalidDataFormsKeepTheRefinedCatalogueText) {
    const FakeDefdaten defdaten;
    const EWAzVerifier verifier;
    // The catalogue holds one text for every id of the key; the field label in front of it is dropped.
    const std::string text = "Konvertiere nur gültige Aktenzeichen. Sie haben ein ungültiges Aktenzeichen angegeben.";
    for (const char* wert : {"", "9181481508151234565", "9102481508151234565", "9102081508151234566"}) {
        EXPECT_EQ(verifier.convertToDisplayForm(wert, &defdaten), Paar(wert, text)) << wert;
    }
}

} // namespace
