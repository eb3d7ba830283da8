// Czech VAT numbers: legal persons, the two nine-digit forms and ten-digit birth numbers, with the current
// year fixed.
#include "rules/ustid/TschechienValidator.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/format/DateTimeUtil.h"

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

// Supplies fixed years to the validator, so that the verdict on a birth number does not depend on
// the day the tests run. The length of the number and its first digits choose between a check
// digit, a plain date and a date with divisibility by 11. The last test leaves the year function
// out and builds its numbers from today's year instead.
int jahr2026() { return 2026; }
int jahr2027() { return 2027; }

TEST(TschechienValidatorTest, EightDigits)
{
    // For 46001239 the first seven digits weighted 8 down to 2 give 90, which leaves 2 modulo 11,
    // and 11 - 2 = 9 is the check digit.
    pruefeFaelle(TschechienValidator(&jahr2026), {
        {"46001239", true, "check digit fits"},
        {"25612344", true, "check digit fits"},
        {"46001230", false, "wrong check digit"},
        {"90000005", false, "first digit 9, although the check digit fits"},
        {"4600123", false, "seven digits"},
        {"4600123A", false, "letter"},
    });
}

TEST(TschechienValidatorTest, NineDigitsAreAnOldBirthNumberOrASpecialNumber)
{
    pruefeFaelle(TschechienValidator(&jahr2026), {
        // The old birth numbers carry no check digit.
        {"520101123", true, "born 1952-01-01"},
        {"525101999", true, "woman born 1952-01-01 (month + 50)"},
        {"520229000", true, "born on the leap day 1952-02-29"},
        {"530229000", false, "1953 has no 29 February"},
        {"520230123", false, "30 February"},
        {"522001123", false, "month 20"},
        {"540101123", false, "year 54 is past the old series"},
        {"640123453", true, "special number beginning with 6"},
        {"612345670", true, "special number, remainder 10"},
        {"640123454", false, "special number, wrong check digit"},
        {"52010112A", false, "letter"},
    });
}

TEST(TschechienValidatorTest, TenDigitBirthNumbers)
{
    // The month also carries an offset: 52 is 2 + 50, while 71 and 82 are 1 + 70 and 12 + 70.
    // Months 63 and 83 lie just past those ranges. Two-digit years from 54 on belong to the 1900s,
    // lower ones to the 2000s.
    pruefeFaelle(TschechienValidator(&jahr2026), {
        {"7103190006", true, "born 1971-03-19"},
        {"7171190004", true, "month 71 is January"},
        {"0082290010", true, "month 82 is December"},
        {"5401010010", true, "year 54 is of the last century"},
        {"2452290005", true, "leap day 2024-02-29, month 52"},
        {"2652280004", true, "born this year"},
        {"2652290003", false, "2026 has no 29 February"},
        {"0102290001", false, "2001 has no 29 February"},
        {"2701010004", false, "born next year"},
        {"7103190007", false, "not divisible by 11"},
        {"7113190007", false, "month 13"},
        {"7140190002", false, "month 40"},
        {"7163190001", false, "month 63"},
        {"2683010000", false, "month 83"},
        {"710319000A", false, "letter"},
        {"71031900060", false, "eleven digits"},
    });
}

TEST(TschechienValidatorTest, TheCurrentYearBoundsTheBirthYear)
{
    // The same number is rejected above with 2026 as the current year, so the supplied year alone
    // makes the difference.
    const TschechienValidator validator(&jahr2027);
    EXPECT_TRUE(validator.check("2701010004"));
    EXPECT_EQ("CZ", validator.countryCode());
}

// A ten-digit birth number of 1 January of the year yy: the serial part is chosen so the number divides by 11.
std::string geborenAmErstenJanuar(int yy)
{
    // The layout is yymmdd and a four-digit serial, here still 0000: year 27 gives 2701010000.
    const long long anfang = (yy * 10000LL + 101) * 10000;
    // Adds what is missing to the next multiple of 11. 2701010000 leaves 7, so 4 is added. The
    // outer remainder turns 11 into 0 when the number already divides.
    const long long zahl = anfang + (11 - anfang % 11) % 11;
    std::string text = std::to_string(zahl);
    // Years below 10 lose their leading zeros as a number, so they are put back to keep ten
    // digits. A year of at most 99 never gives more than ten, so the subtraction cannot wrap
    // around.
    return std::string(10 - text.size(), '0') + text;
}

TEST(TschechienValidatorTest, WithoutASourceItReadsTodaysYear)
{
    const int jahr = DateTimeUtil::aktuellesJahr();
    const TschechienValidator validator;
    EXPECT_TRUE(validator.check(geborenAmErstenJanuar(jahr % 100)));
    // Until the year 2053, next year's births lie in the future.
    if ((jahr + 1) % 100 < 54) {
        // From 54 on, the two digits would be read as a year of the 1900s, which is past and
        // therefore accepted; hence the condition.
        EXPECT_FALSE(validator.check(geborenAmErstenJanuar((jahr + 1) % 100)));
    }
}

} // namespace
} // namespace ravlinrules_52_0
