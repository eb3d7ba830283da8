// Both IBAN types over one table: per listed country a valid IBAN and one with wrong check digits, then shapes,
// country formats, the German account of zeros, case and bytes that are not UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/verifier/IBANVerifier.h"
#include "rules/verifier/IBANinternationalVerifier.h"

namespace ravlinrules_52_0 {
namespace {

// Runs each value through both IBAN types and compares two expected ids, so every row also shows
// where the types differ. For "IBAN" the ids follow the order of its steps: 601 for the shape, 602
// for a country missing from its table, 603 for the country's format, 604 for the check digits.
// "IBANinternational" has 2001, 2002 and 2003 for shape, format and check digits, and no id for an
// unlisted country, which it judges by check digits alone. To pin down one step, a row should
// satisfy the steps before it.
struct IbanFall {
    std::string wert;
    int iban;          // expected id of "IBAN"
    int international; // expected id of "IBANinternational"
};

void pruefeFaelle(const std::vector<IbanFall>& faelle)
{
    // One object of each type serves all rows, and check gets null for the tax-office data, so the
    // expected ids must hold without any.
    const IBANVerifier iban;
    const IBANinternationalVerifier international;
    for (const IbanFall& fall : faelle) {
        // EXPECT_EQ does not end the loop, so one run reports every wrong row; the text names the
        // type, because the same value is checked twice.
        EXPECT_EQ(fall.iban, iban.check(fall.wert, nullptr)) << "IBAN " << fall.wert;
        EXPECT_EQ(fall.international, international.check(fall.wert, nullptr)) << "IBANinternational " << fall.wert;
    }
}

// Countries of "IBAN" pass both types; countries listed only for "IBANinternational" yield 602 under "IBAN".
// The second IBAN of each pair differs in its check digits alone.
TEST(IbanVerifierTest, EveryListedCountryWithRightAndWrongCheckDigits)
{
    // After rotation the check digits are the last two digits of the number, so raising them by
    // one raises the remainder from 1 to 2: DE38 passes and DE39 gives 604 and 2003. Where "IBAN"
    // does not list the country, both rows of a pair give 602, as for AE67 and AE68, because the
    // table lookup ends the check before the digits are looked at. Moving a country into the
    // "IBAN" table changes the first id of both its rows, to 0 and 604.
    pruefeFaelle({
        {"AD9647114711KLAPPERSTEIN", 0, 0},
        {"AD9747114711KLAPPERSTEIN", 604, 2003},
        {"AE679269265358979323846", 602, 0},
        {"AE689269265358979323846", 602, 2003},
        {"AL8397932384Q8OSTWERK2MUHL9F", 602, 0},
        {"AL8497932384Q8OSTWERK2MUHL9F", 602, 2003},
        {"AT224626446264338327", 0, 0},
        {"AT234626446264338327", 604, 2003},
        {"AZ79NGXA9FARNB3KLAPPERSTEIN4", 602, 0},
        {"AZ80NGXA9FARNB3KLAPPERSTEIN4", 602, 2003},
        {"BA822882882884197128", 602, 0},
        {"BA832882882884197128", 602, 2003},
        {"BE22169169399316", 0, 0},
        {"BE23169169399316", 604, 2003},
        {"BG92VELM751475Q8OSTWER", 0, 0},
        {"BG93VELM751475Q8OSTWER", 604, 2003},
        {"BH85HEKSRK2MUHL9FARNB3", 602, 0},
        {"BH86HEKSRK2MUHL9FARNB3", 602, 2003},
        {"BR0635897932358973589793238D9", 602, 0},
        {"BR0735897932358973589793238D9", 602, 2003},
        {"BY14KLAP2384KLAPPERSTEIN47Q8", 602, 0},
        {"BY15KLAP2384KLAPPERSTEIN47Q8", 602, 2003},
        {"CH3743383STEIN47Q8OST", 0, 0},
        {"CH3843383STEIN47Q8OST", 604, 2003},
        {"CR16950295028841971693", 602, 0},
        {"CR17950295028841971693", 602, 2003},
        {"CY3419719716RK2MUHL9FARNB3KL", 0, 0},
        {"CY3519719716RK2MUHL9FARNB3KL", 604, 2003},
        {"CZ4399379937519937514711", 0, 0},
        {"CZ4499379937519937514711", 604, 2003},
        {"DE38711815927118159265", 0, 0},
        {"DE39711815927118159265", 604, 2003},
        {"DK0226532653589792", 0, 0},
        {"DK0326532653589792", 604, 2003},
        {"DO36Q8OS79323846264338327950", 602, 0},
        {"DO37Q8OS79323846264338327950", 602, 2003},
        {"EE906262626433832796", 0, 0},
        {"EE916262626433832796", 604, 2003},
        {"ES8332793279333279502884", 0, 0},
        {"ES8432793279333279502884", 604, 2003},
        {"FI0388419788419718", 0, 0},
        {"FI0488419788419718", 604, 2003},
        {"FO7569396939937516", 602, 0},
        {"FO7669396939937516", 602, 2003},
        {"FR055147151471Q8OSTWERK2M51", 0, 0},
        {"FR065147151471Q8OSTWERK2M51", 604, 2003},
        {"GB98BRIX15926515926535", 0, 0},
        {"GB99BRIX15926515926535", 604, 2003},
        {"GE91ZO5897932384626433", 602, 0},
        {"GE92ZO5897932384626433", 602, 2003},
        {"GI72VELMKLAPPERSTEIN47Q", 0, 0},
        {"GI73VELMKLAPPERSTEIN47Q", 604, 2003},
        {"GL9033833383279503", 602, 0},
        {"GL9133833383279503", 602, 2003},
        {"GR775025028Q8OSTWERK2MUHL9F", 0, 0},
        {"GR785025028Q8OSTWERK2MUHL9F", 604, 2003},
        {"GT20RK2MRK2MUHL9FARNB3KLAPPE", 602, 0},
        {"GT21RK2MRK2MUHL9FARNB3KLAPPE", 602, 2003},
        {"HR7393751479375147118", 0, 0},
        {"HR7493751479375147118", 604, 2003},
        {"HU83118118111181592653589791", 0, 0},
        {"HU84118118111181592653589791", 604, 2003},
        {"IE07VELM65358965358979", 0, 0},
        {"IE08VELM65358965358979", 604, 2003},
        {"IL339329329323846264338", 602, 0},
        {"IL349329329323846264338", 602, 2003},
        {"IQ67DWOL264264338327950", 602, 0},
        {"IQ68DWOL264264338327950", 602, 2003},
        {"IS042795272795022795028841", 0, 0},
        {"IS052795272795022795028841", 604, 2003},
        {"IT63B8419784197KLAPPERSTEIN", 0, 0},
        {"IT64B8419784197KLAPPERSTEIN", 604, 2003},
        {"JO16ZORB9399STEIN47Q8OSTWERK2M", 602, 0},
        {"JO17ZORB9399STEIN47Q8OSTWERK2M", 602, 2003},
        {"KW21VELMQ8OSTWERK2MUHL9FARNB3K", 602, 0},
        {"KW22VELMQ8OSTWERK2MUHL9FARNB3K", 602, 2003},
        {"KZ85592RK2MUHL9FARNB", 602, 0},
        {"KZ86592RK2MUHL9FARNB", 602, 2003},
        {"LB7289799FARNB3KLAPPERSTEIN4", 602, 0},
        {"LB7389799FARNB3KLAPPERSTEIN4", 602, 2003},
        {"LC05NGXAKLAPPERSTEIN47Q8OSTWERK2", 602, 0},
        {"LC06NGXAKLAPPERSTEIN47Q8OSTWERK2", 602, 2003},
        {"LI8438327STEIN47Q8OST", 0, 0},
        {"LI8538327STEIN47Q8OST", 604, 2003},
        {"LT640288402884197169", 0, 0},
        {"LT650288402884197169", 604, 2003},
        {"LU27716RK2MUHL9FARNB", 0, 0},
        {"LU28716RK2MUHL9FARNB", 604, 2003},
        {"LV62HEKS9FARNB3KLAPPE", 0, 0},
        {"LV63HEKS9FARNB3KLAPPE", 604, 2003},
        {"MC401815918159KLAPPERSTEI18", 0, 0},
        {"MC411815918159KLAPPERSTEI18", 604, 2003},
        {"MD24STSTEIN47Q8OSTWERK2M", 602, 0},
        {"MD25STSTEIN47Q8OSTWERK2M", 602, 2003},
        {"ME88323323846264338332", 602, 0},
        {"ME89323323846264338332", 602, 2003},
        {"MK63643RK2MUHL9FA64", 602, 0},
        {"MK64643RK2MUHL9FA64", 602, 2003},
        {"MR8579502795027950288419779", 602, 0},
        {"MR8679502795027950288419779", 602, 2003},
        {"MT17HEKS41971KLAPPERSTEIN47Q8OS", 0, 0},
        {"MT18HEKS41971KLAPPERSTEIN47Q8OS", 604, 2003},
        {"MU12DWOL3939399375147118399DWO", 602, 0},
        {"MU13DWOL3939399375147118399DWO", 602, 2003},
        {"NL79NGXA4711815926", 0, 0},
        {"NL80NGXA4711815926", 604, 2003},
        {"NO9292659265359", 0, 0},
        {"NO9392659265359", 604, 2003},
        {"PK75ZORB9FARNB3KLAPPERST", 602, 0},
        {"PK76ZORB9FARNB3KLAPPERST", 602, 2003},
        {"PL89462643384626433832795028", 0, 0},
        {"PL90462643384626433832795028", 604, 2003},
        {"PS73HEKSSTEIN47Q8OSTWERK2MUHL", 602, 0},
        {"PS74HEKSSTEIN47Q8OSTWERK2MUHL", 602, 2003},
        {"PT33288428842884197169328", 0, 0},
        {"PT34288428842884197169328", 604, 2003},
        {"QA15NGXARK2MUHL9FARNB3KLAPPER", 602, 0},
        {"QA16NGXARK2MUHL9FARNB3KLAPPER", 602, 2003},
        {"RO48BRIX9FARNB3KLAPPERST", 0, 0},
        {"RO49BRIX9FARNB3KLAPPERST", 604, 2003},
        {"RS50815815926535897981", 602, 0},
        {"RS51815815926535897981", 602, 2003},
        {"SA1735STEIN47Q8OSTWERK2M", 602, 0},
        {"SA1835STEIN47Q8OSTWERK2M", 602, 2003},
        {"SC26HEKS23232384626433832795HEK", 602, 0},
        {"SC27HEKS23232384626433832795HEK", 602, 2003},
        {"SE9043343383279502884194", 0, 0},
        {"SE9143343383279502884194", 604, 2003},
        {"SI23950289502884195", 0, 0},
        {"SI24950289502884195", 604, 2003},
        {"SK9419711971691971693993", 0, 0},
        {"SK9519711971691971693993", 604, 2003},
        {"SM73Z9937599375STEIN47Q8OST", 0, 0},
        {"SM74Z9937599375STEIN47Q8OST", 604, 2003},
        {"ST38711871187118159265371", 602, 0},
        {"ST39711871187118159265371", 602, 2003},
        {"SV68HEKS26535897932384626433", 602, 0},
        {"SV69HEKS26535897932384626433", 602, 2003},
        {"TL207937932384626433879", 602, 0},
        {"TL217937932384626433879", 602, 2003},
        {"TN4962626626433832795062", 602, 0},
        {"TN5062626626433832795062", 602, 2003},
        {"TR86327953STEIN47Q8OSTWERK", 602, 0},
        {"TR87327953STEIN47Q8OSTWERK", 602, 2003},
        {"UA91884197Q8OSTWERK2MUHL9FARN", 602, 0},
        {"UA92884197Q8OSTWERK2MUHL9FARN", 602, 2003},
        {"VA35693693993751471181", 0, 0},
        {"VA36693693993751471181", 604, 2003},
        {"VG43HEKS5147118159265358", 602, 0},
        {"VG44HEKS5147118159265358", 602, 2003},
        {"XK091592159265358915", 602, 0},
        {"XK101592159265358915", 602, 2003},
    });
}

// With no format to compare against, only shape and remainder are left. ZZ40ZORB4711 is rotated to
// ZORB4711ZZ40 and read as 35 24 27 11 4711 35 35 40, which leaves 1 modulo 97; with 41 at the end
// it leaves 2, hence 2003. The lower-case letters of QQ29quirl7 count as 26, 30, 18, 27 and 21 and
// also lead to 1.
TEST(IbanVerifierTest, UnlistedCountriesPassTheInternationalTypeOnTheirCheckDigits)
{
    pruefeFaelle({
        {"ZZ40ZORB4711", 602, 0},
        {"ZZ41ZORB4711", 602, 2003},
        {"QQ29quirl7", 602, 0},
        // VA is listed for "IBAN" only: a short Vatican IBAN breaks its format there and nowhere else.
        {"VA8112347110000", 603, 0},
    });
}

// Each value leaves remainder 1, so nothing but the country format can refuse it. The ids 603 and
// 2002 therefore show that right check digits do not make up for a wrong length or a letter in the
// wrong case.
TEST(IbanVerifierTest, CountryFormats)
{
    // The German format asks for 22 characters: country code, two check digits, eight digits of
    // bank code and ten of account number.
    pruefeFaelle({
        // 21 characters with right check digits
        {"DE4912345678000471181", 603, 2002},
        {"MT8112345", 603, 2002},
        // a lower-case bank code where the format asks for capitals
        {"GB03zorb12345612345678", 603, 2002},
    });
}

// The value splits into DE, 44, bank code 12345678 and ten zeros. It fits the German pattern and
// leaves remainder 1, so only the separate rule about zeros can refuse it, and it does so under
// the format ids. The second row has the same bank code with a non-zero account and passes.
TEST(IbanVerifierTest, GermanAccountNumberOfZerosIsRejectedDespiteRightCheckDigits)
{
    pruefeFaelle({
        {"DE44123456780000000000", 603, 2002},
        {"DE31123456780004711815", 0, 0},
    });
}

// A letter gives the same number in both cases, so "zorb" and "ZORB" share the check digits 20.
// The third row with 21 shows that lower-case letters really enter the sum and are not skipped.
// Swiss accounts allow both cases, unlike the British bank code above.
TEST(IbanVerifierTest, LettersCountInEitherCase)
{
    pruefeFaelle({
        {"CH2012345zorb12345678", 0, 0},
        {"CH2012345ZORB12345678", 0, 0},
        {"CH2112345zorb12345678", 604, 2003},
    });
}

// "IBAN" lets a lower-case country code through its shape and then misses it in the table;
// "IBANinternational" rejects it at once.
TEST(IbanVerifierTest, LowerCaseCountryCode)
{
    // The check digits 31 would be right in either case, so 602 comes from the lookup alone, which
    // compares codes byte for byte.
    pruefeFaelle({
        {"de31123456780004711815", 602, 2001},
        {"De31123456780004711815", 602, 2001},
        {"dE31123456780004711815", 602, 2001},
    });
}

// Shape is decided before the country table: the overlong ZZ value gives 601, although ZZ is not
// listed and would otherwise give 602. Blanks are not stripped, so the usual printed grouping in
// fours is refused. The row with the final line break guards against a pattern whose end also
// matches just before one.
TEST(IbanVerifierTest, MalformedShapes)
{
    pruefeFaelle({
        {"", 601, 2001},
        {"DE31", 601, 2001},
        {"DE3", 601, 2001},
        {"D431123456780004711815", 601, 2001},
        {"DEX1123456780004711815", 601, 2001},
        {"DE31 1234 5678 0004 7118 15", 601, 2001},
        {"DE31123456780004711815\n", 601, 2001},
        {" DE31123456780004711815", 601, 2001},
        // 35 characters: one more than the shape allows
        {"ZZ40" + std::string(31, '1'), 601, 2001},
        {"DE31-123456780004711815", 601, 2001},
    });
}

// Stray bytes must fail as a shape error, neither being skipped nor raising an exception. The rows
// cover a byte that never occurs in UTF-8, a lead byte with nothing or a wrong byte after it, and
// an encoded surrogate in front of a valid IBAN.
TEST(IbanVerifierTest, BytesThatAreNotUtf8NeverMatch)
{
    // The literal after \x80 is split because a hex escape takes in all hex digits that follow,
    // and the D and E of the country code are such digits.
    pruefeFaelle({
        {"DE31123456780004711815\xff", 601, 2001},
        {"DE31123456780004711815\xc3", 601, 2001},
        {"DE3112345678000471181\xc3\x28", 601, 2001},
        {"\xed\xa0\x80" "DE31123456780004711815", 601, 2001},
        // valid UTF-8, but no ASCII letter
        {"DE31123456780004711815\xc3\xa4", 601, 2001},
    });
}

} // namespace
} // namespace ravlinrules_52_0
