/*
 * Checks the functions for dates whose day, month or year may be unknown, written as zeros. They
 * work on a pair of value and pattern: parts are read and replaced by pattern letter, unknown
 * parts are filled with a placeholder or the bound of their period, and missing parts or a year
 * are added to value and pattern together. On top of that come the sorting key for partly known
 * dates and the choice of the error id for zeros that are not allowed. Functions that modify take
 * the pair by reference, so many tests compare the pair afterwards.
 */
#include "rules/format/TeilbekanntesDatum.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/rules/format/Zeitpunkt.h"

namespace ravlinrules_52_0 {
namespace {

using namespace TeilbekanntesDatum;
using test::zeitpunkt;
using Tokens = std::vector<DateFormatToken>;

// With separators the parts are found piece by piece, without them by their position in the
// pattern: in "ddMMyyyy" the month is taken from the third and fourth character.
TEST(TeilbekanntesDatumTest, PartTextWithAndWithoutSeparator)
{
    const WertUndMuster mitTrenner{"00.05.2020", "dd.MM.yyyy"};
    EXPECT_EQ("00", getTeiltext(mitTrenner, TAG_TOKEN));
    EXPECT_EQ("2020", getTeiltext(mitTrenner, JAHR_TOKEN));
    EXPECT_EQ("", getTeiltext(mitTrenner, STUNDE_TOKEN));
    EXPECT_TRUE(isUnbekannt(mitTrenner, TAG_TOKEN));
    EXPECT_FALSE(isUnbekannt(mitTrenner, MONAT_TOKEN));
    // A part the pattern does not have reads as empty and does not count as unknown; only zeros
    // do.
    EXPECT_FALSE(isUnbekannt(mitTrenner, STUNDE_TOKEN));

    const WertUndMuster ohneTrenner{"00050000", "ddMMyyyy"};
    EXPECT_EQ("05", getTeiltext(ohneTrenner, MONAT_TOKEN));
    EXPECT_TRUE(isJahrUnbekannt(ohneTrenner));
}

// Values may be shorter than their pattern. Reading gives what is there: in "240520" the year
// starts at the fifth character and yields "20", while a part beyond the end is empty. Writing to
// such a part returns false and leaves the value as it was.
TEST(TeilbekanntesDatumTest, ShortValuesNeverReachPastTheirEnd)
{
    EXPECT_EQ("", getTeiltext({"24", "dd.MM.yyyy"}, MONAT_TOKEN));
    EXPECT_EQ("", getTeiltext({"0", "ddMMyyyy"}, JAHR_TOKEN));
    EXPECT_EQ("05", getTeiltext({"240520", "ddMMyyyy"}, MONAT_TOKEN));
    EXPECT_EQ("20", getTeiltext({"240520", "ddMMyyyy"}, JAHR_TOKEN));

    WertUndMuster kurz{"2405", "ddMMyyyy"};
    EXPECT_FALSE(setTeiltext(kurz, JAHR_TOKEN, "2000"));
    EXPECT_EQ("2405", kurz.wert);
    WertUndMuster ohneStueck{"24", "dd.MM.yyyy"};
    EXPECT_FALSE(setTeiltext(ohneStueck, JAHR_TOKEN, "2000"));
    EXPECT_EQ("24", ohneStueck.wert);
}

// Hours directly behind a date without separators cannot be read. That is an error in the pattern,
// not in the value, so it throws instead of returning an empty text; the message names the pattern
// and the letter looked for.
TEST(TeilbekanntesDatumTest, PieceWithoutTheLetterIsAnIllegalPattern)
{
    try {
        getTeiltext({"0101202012", "ddMMyyyyHH"}, STUNDE_TOKEN);
        // Without this line the test would pass even if nothing were thrown.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Illegales TeilbekanntesDatum ddMMyyyyHH, H", e.what());
    }
}

// The return value means that the text has changed, not that the part exists: writing "17" over
// "17" gives false, and so does a part missing from the pattern.
TEST(TeilbekanntesDatumTest, SetPartTextReportsAChange)
{
    WertUndMuster mitTrenner{"00.05.2020", "dd.MM.yyyy"};
    EXPECT_TRUE(setTeiltext(mitTrenner, TAG_TOKEN, "17"));
    EXPECT_EQ("17.05.2020", mitTrenner.wert);
    EXPECT_FALSE(setTeiltext(mitTrenner, TAG_TOKEN, "17"));
    EXPECT_FALSE(setTeiltext(mitTrenner, STUNDE_TOKEN, "17"));

    WertUndMuster ohneTrenner{"00000000", "ddMMyyyy"};
    EXPECT_TRUE(setTeiltext(ohneTrenner, JAHR_TOKEN, "2021"));
    EXPECT_EQ("00002021", ohneTrenner.wert);
}

// Unknown parts become 01, 01 and 2000, which gives a date that can be parsed. As 2000 is a leap
// year, 29 February stays possible when the year is unknown.
TEST(TeilbekanntesDatumTest, FillAndRestoreUnknownParts)
{
    WertUndMuster tagUnbekannt{"00.05.2020", "dd.MM.yyyy"};
    EXPECT_EQ((Tokens{TAG_TOKEN}), fuelleUnbekannteTeile(tagUnbekannt));
    EXPECT_EQ("01.05.2020", tagUnbekannt.wert);

    WertUndMuster allesUnbekannt{"00000000", "ddMMyyyy"};
    const Tokens ergaenzt = fuelleUnbekannteTeile(allesUnbekannt);
    EXPECT_EQ((Tokens{TAG_TOKEN, MONAT_TOKEN, JAHR_TOKEN}), ergaenzt);
    EXPECT_EQ("01012000", allesUnbekannt.wert);
    // The returned list is needed to go back: in the filled value an inserted "01" looks the same
    // as one the user entered.
    stelleNullenWiederHer(allesUnbekannt, ergaenzt);
    EXPECT_EQ("00000000", allesUnbekannt.wert);

    WertUndMuster bekannt{"24.12.2021", "dd.MM.yyyy"};
    EXPECT_TRUE(fuelleUnbekannteTeile(bekannt).empty());
}

// The last day depends on month and year, so "00.00.2021" needs December before it can get the 31,
// and February 2020 gets the 29 of a leap year. An unknown year offers nothing to calculate with
// and ends in an exception.
TEST(TeilbekanntesDatumTest, UnknownPartsTakeTheBoundOfThePeriod)
{
    WertUndMuster ende{"00.00.2021", "dd.MM.yyyy"};
    ergaenzeUnbekannteDatumsteile(ende, Bereichsgrenze::ENDE);
    EXPECT_EQ("31.12.2021", ende.wert);
    WertUndMuster februar{"00.02.2020", "dd.MM.yyyy"};
    ergaenzeUnbekannteDatumsteile(februar, Bereichsgrenze::ENDE);
    EXPECT_EQ("29.02.2020", februar.wert);
    WertUndMuster anfang{"00.00.2021", "dd.MM.yyyy"};
    ergaenzeUnbekannteDatumsteile(anfang, Bereichsgrenze::ANFANG);
    EXPECT_EQ("01.01.2021", anfang.wert);
    WertUndMuster ohneJahr{"00.00.0000", "dd.MM.yyyy"};
    EXPECT_THROW(ergaenzeUnbekannteDatumsteile(ohneJahr, Bereichsgrenze::ENDE), std::out_of_range);
}

// Missing parts are added to value and pattern alike, in the style of the pattern: "yyyy" has no
// separator and becomes "ddMMyyyy", "MM.yyyy" becomes "dd.MM.yyyy". For the end of the period the
// day follows the month, hence 28 for February 2021.
TEST(TeilbekanntesDatumTest, CompletePatternPutsMonthAndDayInFront)
{
    WertUndMuster jahr{"2021", "yyyy"};
    vervollstaendigeMuster(jahr, Bereichsgrenze::ENDE);
    EXPECT_EQ((WertUndMuster{"31122021", "ddMMyyyy"}), jahr);

    WertUndMuster monat{"02.2021", "MM.yyyy"};
    vervollstaendigeMuster(monat, Bereichsgrenze::ENDE);
    EXPECT_EQ((WertUndMuster{"28.02.2021", "dd.MM.yyyy"}), monat);

    WertUndMuster anfang{"02.2021", "MM.yyyy"};
    vervollstaendigeMuster(anfang, Bereichsgrenze::ANFANG);
    EXPECT_EQ((WertUndMuster{"01.02.2021", "dd.MM.yyyy"}), anfang);

    // A pattern of hours alone has no date to complete and is left as it is.
    WertUndMuster stunde{"10", "HH"};
    vervollstaendigeMuster(stunde, Bereichsgrenze::ENDE);
    EXPECT_EQ((WertUndMuster{"10", "HH"}), stunde);
}

TEST(TeilbekanntesDatumTest, AppendYear)
{
    // Takes the pair by value, so a row can pass a literal although the function under test
    // changes its argument in place.
    const auto mitJahr = [](WertUndMuster datum) {
        haengeJahrAn(datum, 2021);
        return datum;
    };
    EXPECT_EQ((WertUndMuster{"24.12.2021", "dd.MM.yyyy"}), mitJahr({"24.12.", "dd.MM."}));
    // The pattern decides whether a separator is added: "dd.MM" gets one in both texts, "dd.MM."
    // already ends in one, and "ddMM" has none to take over.
    EXPECT_EQ((WertUndMuster{"24.12.2021", "dd.MM.yyyy"}), mitJahr({"24.12", "dd.MM"}));
    EXPECT_EQ((WertUndMuster{"24.12..2021", "dd.MM.yyyy"}), mitJahr({"24.12.", "dd.MM"}));
    EXPECT_EQ((WertUndMuster{"24122021", "ddMMyyyy"}), mitJahr({"2412", "ddMM"}));
    // A pattern that already has a year, or goes on with hours, is not extended.
    EXPECT_EQ((WertUndMuster{"24.12.2019", "dd.MM.yyyy"}), mitJahr({"24.12.2019", "dd.MM.yyyy"}));
    EXPECT_EQ((WertUndMuster{"24.12 10", "dd.MM HH"}), mitJahr({"24.12 10", "dd.MM HH"}));
}

// If only one of the two texts ends in a separator, the other one receives it; nothing is removed.
// If both or neither have one, the pair stays the same.
TEST(TeilbekanntesDatumTest, EvenOutTrailingSeparator)
{
    const auto angeglichen = [](WertUndMuster datum) {
        gleicheTrennerAn(datum);
        return datum;
    };
    EXPECT_EQ((WertUndMuster{"24.12.", "dd.MM."}), angeglichen({"24.12.", "dd.MM"}));
    EXPECT_EQ((WertUndMuster{"24.12.", "dd.MM."}), angeglichen({"24.12", "dd.MM."}));
    EXPECT_EQ((WertUndMuster{"24.12", "dd.MM"}), angeglichen({"24.12", "dd.MM"}));
    EXPECT_EQ((WertUndMuster{"2412", "ddMM"}), angeglichen({"2412", "ddMM"}));
}

TEST(TeilbekanntesDatumTest, SortingKeyPlacesUnknownPartsAtTheEndOfTheirPeriod)
{
    EXPECT_EQ(zeitpunkt(2020, 12, 31, 23, 59, 59, 998), parseTeilbekannt({"00.00.2020", "dd.MM.yyyy"}));
    EXPECT_EQ(zeitpunkt(2020, 5, 31, 23, 59, 59, 997), parseTeilbekannt({"00.05.2020", "dd.MM.yyyy"}));
    EXPECT_EQ(zeitpunkt(2020, 5, 15), parseTeilbekannt({"15.05.2020", "dd.MM.yyyy"}));
    EXPECT_EQ(zeitpunkt(4000, 12, 31, 23, 59, 59, 999), parseTeilbekannt({"00.00.0000", "dd.MM.yyyy"}));
    EXPECT_EQ(zeitpunkt(4000, 2, 29, 23, 59, 59, 998), parseTeilbekannt({"00.02.0000", "dd.MM.yyyy"}));
    EXPECT_LT(parseTeilbekannt({"31.05.2020", "dd.MM.yyyy"}), parseTeilbekannt({"00.05.2020", "dd.MM.yyyy"}));
    EXPECT_EQ(zeitpunkt(2021, 1, 1, 10), parseTeilbekannt({"01.01.2021 10", "dd.MM.yyyy HH"}));
    // An impossible day gives no time instead of an exception, so callers have to test the result
    // before comparing it.
    EXPECT_TRUE(parseTeilbekannt({"32.01.2020", "dd.MM.yyyy"}).is_not_a_date_time());
}

// The value follows the pattern "dd.MM.yyyy"; an id of 0 means that its zeros are allowed.
struct FehlerCase {
    const char* wert;
    int teilbekanntheit;
    int id;
};

class TeilbekanntheitFehlerTest : public testing::TestWithParam<FehlerCase> {};

TEST_P(TeilbekanntheitFehlerTest, DecidesByTheZeros)
{
    EXPECT_EQ(GetParam().id, teilbekanntheitFehler({GetParam().wert, "dd.MM.yyyy"}, GetParam().teilbekanntheit));
}

// When every part has to be known, this function does not object to zeros at all. Each group below
// needs its own name, because they share one fixture.
INSTANTIATE_TEST_SUITE_P(Bekannt, TeilbekanntheitFehlerTest,
                         testing::Values(FehlerCase{"00.00.0000", TEILBEKANNTHEIT_BEKANNT, 0}));
// Only the day may be unknown, and it must then be written "00"; a single zero gives 61. For the
// month, "0" and "00" have separate ids, 55 and 54.
INSTANTIATE_TEST_SUITE_P(TagOptional, TeilbekanntheitFehlerTest,
                         testing::Values(FehlerCase{"0.05.2020", TEILBEKANNTHEIT_TAG_OPTIONAL, 61},
                                         FehlerCase{"15.0.2020", TEILBEKANNTHEIT_TAG_OPTIONAL, 55},
                                         FehlerCase{"15.00.2020", TEILBEKANNTHEIT_TAG_OPTIONAL, 54},
                                         FehlerCase{"15.05.0000", TEILBEKANNTHEIT_TAG_OPTIONAL, 56},
                                         FehlerCase{"00.05.2020", TEILBEKANNTHEIT_TAG_OPTIONAL, 0}));
// An unknown month requires an unknown day, so "15.00" gives 57 while "00.00" passes. A year of
// zeros is rejected even if day and month are unknown as well.
INSTANTIATE_TEST_SUITE_P(MonatOptional, TeilbekanntheitFehlerTest,
                         testing::Values(FehlerCase{"0.00.2020", TEILBEKANNTHEIT_MONAT_OPTIONAL, 62},
                                         FehlerCase{"0.05.2020", TEILBEKANNTHEIT_MONAT_OPTIONAL, 61},
                                         FehlerCase{"0.0.2020", TEILBEKANNTHEIT_MONAT_OPTIONAL, 61},
                                         FehlerCase{"00.0.2020", TEILBEKANNTHEIT_MONAT_OPTIONAL, 60},
                                         FehlerCase{"15.0.2020", TEILBEKANNTHEIT_MONAT_OPTIONAL, 58},
                                         FehlerCase{"15.00.2020", TEILBEKANNTHEIT_MONAT_OPTIONAL, 57},
                                         FehlerCase{"00.00.2020", TEILBEKANNTHEIT_MONAT_OPTIONAL, 0},
                                         FehlerCase{"00.00.0000", TEILBEKANNTHEIT_MONAT_OPTIONAL, 56},
                                         FehlerCase{"15.05.0000", TEILBEKANNTHEIT_MONAT_OPTIONAL, 56}));
// An unknown year is allowed only if day and month are unknown too; otherwise the id is 59. That
// also holds for "15.00.0000", where the known day under an unknown month would give 57 if the
// year were known. Wrongly written zeros keep ids of their own, 62 for the day and 63 for the
// month.
INSTANTIATE_TEST_SUITE_P(JahrOptionalOhneJahr, TeilbekanntheitFehlerTest,
                         testing::Values(FehlerCase{"15.05.0000", TEILBEKANNTHEIT_JAHR_OPTIONAL, 59},
                                         FehlerCase{"00.05.0000", TEILBEKANNTHEIT_JAHR_OPTIONAL, 59},
                                         FehlerCase{"0.00.0000", TEILBEKANNTHEIT_JAHR_OPTIONAL, 62},
                                         FehlerCase{"00.0.0000", TEILBEKANNTHEIT_JAHR_OPTIONAL, 63},
                                         FehlerCase{"00.00.0000", TEILBEKANNTHEIT_JAHR_OPTIONAL, 0},
                                         FehlerCase{"15.00.0000", TEILBEKANNTHEIT_JAHR_OPTIONAL, 59}));
// With a known year the ids match those of the optional month, except that "0.0" gives 62 here and
// 61 there.
INSTANTIATE_TEST_SUITE_P(JahrOptionalMitJahr, TeilbekanntheitFehlerTest,
                         testing::Values(FehlerCase{"0.0.2020", TEILBEKANNTHEIT_JAHR_OPTIONAL, 62},
                                         FehlerCase{"0.05.2020", TEILBEKANNTHEIT_JAHR_OPTIONAL, 61},
                                         FehlerCase{"00.0.2020", TEILBEKANNTHEIT_JAHR_OPTIONAL, 60},
                                         FehlerCase{"15.0.2020", TEILBEKANNTHEIT_JAHR_OPTIONAL, 58},
                                         FehlerCase{"15.00.2020", TEILBEKANNTHEIT_JAHR_OPTIONAL, 57},
                                         FehlerCase{"00.00.2020", TEILBEKANNTHEIT_JAHR_OPTIONAL, 0},
                                         FehlerCase{"15.05.2020", TEILBEKANNTHEIT_JAHR_OPTIONAL, 0}));

// A kind above or below the known range throws instead of being taken for a date without errors.
TEST(TeilbekanntesDatumTest, UnknownKindOfPartialKnowledge)
{
    try {
        teilbekanntheitFehler({"01.01.2020", "dd.MM.yyyy"}, 4);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Unbekannte Art der Teilbekanntheit: '4", e.what());
    }
    EXPECT_THROW(teilbekanntheitFehler({"01.01.2020", "dd.MM.yyyy"}, -1), std::runtime_error);
}

} // namespace
} // namespace ravlinrules_52_0
