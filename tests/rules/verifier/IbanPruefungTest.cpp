// The MOD 97-10 check digits after rotation, the German account of zeros and the binary search of the country
// tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/RegexPattern.h"
#include "rules/verifier/IbanLaenderformate.h"
#include "rules/verifier/IbanPruefung.h"
#include "rules/verifier/LaenderEintrag.h"

namespace ravlinrules_52_0 {
namespace {

TEST(IbanPruefungTest, Modulo97AfterRotation)
{
    struct Fall {
        std::string wert;
        std::size_t stellen;
        bool gueltig;
    };
    const std::vector<Fall> faelle{
        {"DE31123456780004711815", 4, true},
        {"DE32123456780004711815", 4, false},
        // two swapped digits change the remainder
        {"DE31123456780004711851", 4, false},
        // rotated already: nothing left to rotate
        {"123456780004711815131431", 0, true},
        {"123456780004711815131431", 4, false},
        // letters read as 10 to 35 in either case
        {"CH2012345zorb12345678", 4, true},
        {"CH2012345ZORB12345678", 4, true},
        {"ch2012345ZoRb12345678", 4, true},
        // any other character fails
        {"CH2012345ZORB1234567-", 4, false},
        {"CH20 12345ZORB12345678", 4, false},
        {"CH2012345ZORB1234567\xc3\xa4", 4, false},
        {"", 4, false},
        {"DE3", 4, false},
        // 97 itself leaves 0; 98 leaves 1
        {"97", 0, false},
        {"98", 0, true},
        {"0001", 0, true},
        // far longer than any IBAN: the remainder stays small
        {std::string(300, '9') + "ZZ40", 4, false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.gueltig, pruefeIbanModulo97(fall.wert, fall.stellen)) << fall.wert << " / " << fall.stellen;
    }
}

TEST(IbanPruefungTest, LaenderformatWithGermanAccountOfZeros)
{
    const RegexPattern deutsch("DE[0-9]{2}[0-9]{8}[0-9]{10}");
    EXPECT_TRUE(erfuelltLaenderformat(deutsch, "DE", "DE31123456780004711815"));
    EXPECT_FALSE(erfuelltLaenderformat(deutsch, "DE", "DE44123456780000000000"));
    // a single non-zero digit at either end of the account number is enough
    EXPECT_TRUE(erfuelltLaenderformat(deutsch, "DE", "DE00123456781000000000"));
    EXPECT_TRUE(erfuelltLaenderformat(deutsch, "DE", "DE00123456780000000001"));
    // zeros in the bank code are no account of zeros
    EXPECT_TRUE(erfuelltLaenderformat(deutsch, "DE", "DE00000000000000000001"));
    EXPECT_FALSE(erfuelltLaenderformat(deutsch, "DE", "DE3112345678000471181"));

    // The zero rule is German only.
    const RegexPattern oesterreichisch("AT[0-9]{2}[0-9]{5}[0-9]{11}");
    EXPECT_TRUE(erfuelltLaenderformat(oesterreichisch, "AT", "AT000000000000000000"));
}

TEST(IbanPruefungTest, FindeLaenderEintragComparesWholeCodesByteForByte)
{
    const auto& tabelle = IBAN_LAENDERFORMATE;
    struct Fall {
        std::string code;
        const char* text; // null: not found
    };
    const std::vector<Fall> faelle{
        {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
        {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
        {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
        {"AA", nullptr},
        {"ZZ", nullptr},
        {"DD", nullptr},
        {"de", nullptr},
        {"D", nullptr},
        {"DEU", nullptr},
        {"", nullptr},
        {"\xc3\x84", nullptr},
    };
    for (const Fall& fall : faelle) {
        const LaenderEintrag* eintrag = findeLaenderEintrag(tabelle.data(), tabelle.size(), fall.code);
        if (fall.text == nullptr) {
            EXPECT_EQ(nullptr, eintrag) << fall.code;
        } else {
            ASSERT_NE(nullptr, eintrag) << fall.code;
            EXPECT_EQ(fall.text, eintrag->text);
        }
    }
    EXPECT_EQ(nullptr, findeLaenderEintrag(tabelle.data(), 0, "AD"));
}

TEST(IbanPruefungTest, SortednessDetectsEveryMisplacedCode)
{
    constexpr std::array<LaenderEintrag, 3> sortiert{{{"AT", ""}, {"BE", ""}, {"Be", ""}}};
    constexpr std::array<LaenderEintrag, 3> vertauscht{{{"AT", ""}, {"DE", ""}, {"BE", ""}}};
    constexpr std::array<LaenderEintrag, 2> doppelt{{{"AT", ""}, {"AT", ""}}};
    EXPECT_TRUE(istNachCodeSortiert(sortiert));
    EXPECT_FALSE(istNachCodeSortiert(vertauscht));
    EXPECT_FALSE(istNachCodeSortiert(doppelt));
}

} // namespace
} // namespace ravlinrules_52_0
