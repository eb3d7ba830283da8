// The four check-digit procedures on worked examples, and their answers for short or broken input.
#include "rules/verifier/Pruefziffernberechnung.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeDefdaten.h"

namespace {

using namespace ravlinrules_52_0;
using namespace ravlinrules_52_0::testing;

// Runs the check-digit procedures through one switch, so a table row can name its procedure and
// the same loops serve the worked examples and the bad input. Each call hands over the whole
// number and, apart from it, the digit to be judged, so a procedure can be asked about digits
// other than the last one of the number. Bad values come back as false, while more summands than
// factors raise std::runtime_error.
enum class Verfahren { Elf, Zwei, Modifiziert, Nrw };

bool pruefe(Verfahren verfahren, const std::string& wert, int pruefziffer) {
    switch (verfahren) {
    case Verfahren::Elf:
        return pruefeElferVerfahren(wert, pruefziffer, FAKTOREN_ELF);
    case Verfahren::Zwei:
        return pruefeZweierVerfahren(wert, pruefziffer, FAKTOREN_ZWEI, SUMMANDEN_ZWEI);
    case Verfahren::Modifiziert:
        return pruefeModifiziertesElferVerfahren(wert, pruefziffer, FAKTOREN_MODIFIZIERT);
    case Verfahren::Nrw:
        return pruefeElferVerfahrenNRW(wert, pruefziffer, FAKTOREN_NRW);
    }
    // Reached only for a value outside the enumerators; without it such a call would run off the
    // end of a non-void function, which is undefined.
    return false;
}

TEST(Pruefziffernberechnung, WorkedExamples) {
    struct Case {
        Verfahren verfahren;
        const char* wert;
        int richtig;
    };
    // Elf: 9181081508155: S = 5+32+3+16+7+30+32+3+10 = 138, 138 mod 11 = 6, expected 11-6 = 5.
    // Zwei: 2812012345676: the weighted digit pairs give 7+8+4+2+1+5+7 = 34, expected 6.
    // Modifiziert: products above 9 count as last digit plus one (8*9 = 72 counts 3).
    const Case cases[] = {
        {Verfahren::Elf, "9181081508155", 5},         {Verfahren::Elf, "3011034567895", 5},
        {Verfahren::Zwei, "2812012345676", 6},        {Verfahren::Zwei, "2812047111112", 2},
        {Verfahren::Modifiziert, "2405034567893", 3}, {Verfahren::Modifiziert, "9181081508158", 8},
        {Verfahren::Nrw, "5133012345678", 8},         {Verfahren::Nrw, "2405034567893", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wert);
        // Trying ten digits shows that exactly one is accepted: 918108150815 takes 5 under Elf but
        // 8 under Modifiziert.
        for (int ziffer = 0; ziffer <= 9; ++ziffer) {
            EXPECT_EQ(pruefe(c.verfahren, c.wert, ziffer), ziffer == c.richtig) << ziffer;
        }
    }
}

TEST(Pruefziffernberechnung, ElferVerfahrenNeverMatchesAnExpectedTen) {
    // 918108150009: S = 5+32+3+16+7+30+18 = 111, 111 mod 11 = 1, expected 11-1 = 10.
    for (int ziffer = 0; ziffer <= 10; ++ziffer) {
        // The loop runs to 10 because a plain comparison of the computed 10 with a passed 10 would
        // succeed.
        EXPECT_FALSE(pruefeElferVerfahren("9181081500090", ziffer, FAKTOREN_ELF)) << ziffer;
    }
}

TEST(Pruefziffernberechnung, ShortOrNonDigitValuesAreNeverValid) {
    // The minus stands where the 11er sum above takes nothing from the leading 9, so with digit 5
    // only a test of the character itself can reject that value.
    for (const std::string wert : {"", "91810815", "91810815081x5", "-181081508155"}) {
        SCOPED_TRACE(wert);
        for (Verfahren verfahren : {Verfahren::Elf, Verfahren::Zwei, Verfahren::Modifiziert, Verfahren::Nrw}) {
            for (int ziffer = 0; ziffer <= 9; ++ziffer) {
                EXPECT_FALSE(pruefe(verfahren, wert, ziffer));
            }
        }
    }
}

TEST(Pruefziffernberechnung, ZweierVerfahrenWithMoreSummandsThanFactorsRaises) {
    const std::vector<int> summanden(13, 1);
    try {
        pruefeZweierVerfahren("2812012345676", 6, FAKTOREN_ZWEI, summanden);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Array mit den im Pruefziffernverfahren notwendigen Summanden ist laenger als der "
                               "Array der Faktoren.");
    }
}

TEST(Pruefziffernberechnung, HugeFactorsDoNotOverflow) {
    // 9 * INT_MAX fits the 64-bit sums: the sanitizer run sees no signed overflow in any procedure.
    const std::vector<int> riesig(12, 2147483647);
    for (int ziffer = 0; ziffer <= 9; ++ziffer) {
        pruefeElferVerfahren("9999999999999", ziffer, riesig);
        pruefeModifiziertesElferVerfahren("9999999999999", ziffer, riesig);
        pruefeElferVerfahrenNRW("9999999999999", ziffer, riesig);
        // 2147483640 + 9 = 2147483649 is beyond INT_MAX, so adding a digit to such a summand needs
        // 64 bits as well.
        pruefeZweierVerfahren("9999999999999", ziffer, riesig, std::vector<int>(12, 2147483640));
    }
    // S = 12 * 9 * 2147483647 = 231928233876, and 231928233876 mod 11 = 9.
    EXPECT_TRUE(pruefeElferVerfahrenNRW("9999999999999", 9, riesig));
}

} // namespace
