// The example tax-office data: every Land's layout converts both ways and checks with its procedure.
#include "host/defdaten/DefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/verifier/SteuernummerVerifier.h"

namespace {

using ravlinrules_52_0::SteuernummerVerifier;
using tovi::host::DefdatenSteuernummer;

TEST(DefdatenSteuernummer, EveryLandLayoutConvertsAndChecks) {
    const DefdatenSteuernummer& defdaten = DefdatenSteuernummer::instance();
    const SteuernummerVerifier& verifier = SteuernummerVerifier::instance();
    // Each pair holds the display form and the 13-digit data form of one number. The two digits
    // after '@' move to the front, and a 0 goes in after the office digits: "12/123/45676@28"
    // gives 28, 12, 0, 123, 45676, so 2812012345676. A three-digit office part loses its first
    // digit: "315/3456/7815@53" gives 53, 15, 0, 3456, 7815.
    const std::pair<const char*, const char*> cases[] = {
        {"12/123/45676@28", "2812012345676"},  {"112/345/67898@91", "9112034567898"},
        {"212/345/67893@92", "9212034567893"}, {"12/345/67898@11", "1112034567898"},
        {"012/345/67892@30", "3012034567892"}, {"12 123 45676@24", "2412012345676"},
        {"12/123/45676@22", "2212012345676"},  {"012 345 67898@26", "2612034567898"},
        {"012/345/67892@40", "4012034567892"}, {"12/123/45676@23", "2312012345676"},
        {"112/3456/7894@51", "5112034567894"}, {"212/3456/7897@52", "5212034567897"},
        {"315/3456/7815@53", "5315034567815"}, {"12/123/45676@27", "2712012345676"},
        {"012/345/67892@10", "1012034567892"}, {"212/345/67893@32", "3212034567893"},
        {"112/345/67898@31", "3112034567898"}, {"12 123 45676@21", "2112012345676"},
        {"112/345/67898@41", "4112034567898"},
    };
    for (const auto& [anzeige, daten] : cases) {
        SCOPED_TRACE(anzeige);
        // Both conversions return a pair, and its second string must be empty for these numbers.
        EXPECT_EQ(verifier.convertToDataForm(anzeige, &defdaten), std::make_pair(std::string(daten), std::string()));
        EXPECT_EQ(verifier.convertToDisplayForm(daten, &defdaten), std::make_pair(std::string(anzeige), std::string()));
        EXPECT_EQ(verifier.check(daten, &defdaten), 0);
        // One check digit more is wrong in every procedure.
        std::string falsch = daten;
        // Index 12 is the last of the 13 digits. The modulo keeps the result a digit, as a 9 would
        // wrap to 0; the first case goes from ...676 to ...677.
        falsch[12] = static_cast<char>('0' + (falsch[12] - '0' + 1) % 10);
        EXPECT_EQ(verifier.check(falsch, &defdaten), 1005);
    }
}

TEST(DefdatenSteuernummer, UnknownPrefixesAndAbbreviations) {
    const DefdatenSteuernummer& defdaten = DefdatenSteuernummer::instance();
    // No Land has the prefix 12: land() throws for it, while verfahren() answers with a null
    // pointer.
    EXPECT_THROW(defdaten.land(12), std::runtime_error);
    EXPECT_EQ(defdaten.verfahren(12, 1201, 1), nullptr);
    EXPECT_TRUE(defdaten.finanzamtBekannt(2812));
    EXPECT_FALSE(defdaten.finanzamtBekannt(1212));
    // 28 is a Land prefix of the table above, but alone it is no office number.
    EXPECT_FALSE(defdaten.finanzamtBekannt(28));
    EXPECT_TRUE(defdaten.kuerzelGueltig("NW"));
    EXPECT_FALSE(defdaten.kuerzelGueltig("nw"));
    EXPECT_FALSE(defdaten.finanzamtBekanntEWAz(9181));
    // Apart from the prefix these are the digits of the Land 28 case, so 1002 stands for the
    // unknown prefix, not for a check digit (1005).
    EXPECT_EQ(SteuernummerVerifier::instance().check("1212012345676", &defdaten), 1002);
}

} // namespace
