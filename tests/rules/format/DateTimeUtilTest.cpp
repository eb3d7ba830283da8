/*
 * Checks the date helpers that rules build on: making dates and times, parsing with a supplied
 * year, splitting ranges, checking dates inside a text and converting between patterns. A value
 * travels together with its pattern, and a year that the pattern lacks is appended to both before
 * the value is read. Failure is reported in two ways: the make, combine and parse functions return
 * not-a-date-time, while range splitting with a year mode and pattern conversion throw
 * std::runtime_error. Apart from the check of the current year, the years are passed in, so those
 * results do not depend on the day of the run.
 */
#include "rules/format/DateTimeUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/rules/format/Zeitpunkt.h"

namespace ravlinrules_52_0 {
namespace {

using namespace DateTimeUtil;
using test::KEIN_ZEITPUNKT;
using test::zeitpunkt;

TEST(DateTimeUtilTest, MakeDateTakesDayMonthYear)
{
    EXPECT_EQ(zeitpunkt(2021, 12, 24), makeDate(24, 12, 2021));
    EXPECT_EQ(zeitpunkt(2020, 2, 29), makeDate(29, 2, 2020));
    EXPECT_TRUE(makeDate(29, 2, 2021).is_not_a_date_time());
    EXPECT_TRUE(makeDate(1, 13, 2021).is_not_a_date_time());
    EXPECT_TRUE(makeDate(0, 1, 2021).is_not_a_date_time());
    // The year 10000 lies one past the last year, 9999, that the date library can hold.
    EXPECT_TRUE(makeDate(1, 1, 10000).is_not_a_date_time());
    // Would wrap to 2000 in the date library's 16-bit year.
    EXPECT_TRUE(makeDate(1, 1, 65536 + 2000).is_not_a_date_time());
    EXPECT_TRUE(makeDate(-1, 1, 2021).is_not_a_date_time());
}

TEST(DateTimeUtilTest, MakeTimeAcceptsOnlyATimeOfDay)
{
    // A time of day is carried as a point in time on 1 January 1970. Callers must ignore that date
    // part.
    EXPECT_EQ(zeitpunkt(1970, 1, 1, 23, 59, 59), makeTime(23, 59, 59));
    EXPECT_EQ(zeitpunkt(1970, 1, 1), makeTime(0, 0, 0));
    // Each tuple pushes just one field out of its range, either one past the top or to -1. Unlike
    // the plain pattern parse, hour 24 is not rolled over.
    for (const auto& [h, m, s] : {std::tuple{24, 0, 0}, {0, 60, 0}, {0, 0, 60}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}) {
        EXPECT_TRUE(makeTime(h, m, s).is_not_a_date_time()) << h << ":" << m << ":" << s;
    }
}

TEST(DateTimeUtilTest, CombineDateAndTime)
{
    // The 7 o'clock of the first argument is discarded, and so is the 1970 date of the second.
    EXPECT_EQ(zeitpunkt(2021, 12, 24, 18, 30), combineDateAndTime(zeitpunkt(2021, 12, 24, 7), makeTime(18, 30, 0)));
    EXPECT_TRUE(combineDateAndTime(KEIN_ZEITPUNKT, makeTime(1, 0, 0)).is_not_a_date_time());
    EXPECT_TRUE(combineDateAndTime(zeitpunkt(2021, 1, 1), KEIN_ZEITPUNKT).is_not_a_date_time());
}

TEST(DateTimeUtilTest, ParseDateAppendsTheYearAndNeverInventsADate)
{
    EXPECT_EQ(zeitpunkt(2021, 12, 24), parseDate({"24.12.", "dd.MM."}, 2021));
    EXPECT_EQ(zeitpunkt(2021, 12, 24), parseDate({"24.12", "dd.MM"}, 2021));
    // A year in the pattern wins over the year passed in.
    EXPECT_EQ(zeitpunkt(2019, 12, 24), parseDate({"24.12.2019", "dd.MM.yyyy"}, 2021));
    // The value has a final dot that the pattern lacks, so it does not fit.
    EXPECT_TRUE(parseDate({"24.12.", "dd.MM"}, 2021).is_not_a_date_time());
    // The appended year takes part in the check, so 29 February depends on it: refused for 2021,
    // accepted for 2020.
    EXPECT_TRUE(parseDate({"29.02.", "dd.MM."}, 2021).is_not_a_date_time());
    EXPECT_EQ(zeitpunkt(2020, 2, 29), parseDate({"29.02.", "dd.MM."}, 2020));
    EXPECT_TRUE(parseDate({"garbage", "dd.MM.yyyy"}, 2021).is_not_a_date_time());
    EXPECT_TRUE(parseDate({"", "dd.MM.yyyy"}, 2021).is_not_a_date_time());
    // Hour 24 is refused here, so the result cannot slip to 25 December.
    EXPECT_TRUE(parseDate({"24.12.2021 24:00", "dd.MM.yyyy HH:mm"}, 2021).is_not_a_date_time());
}

TEST(DateTimeUtilTest, ParseDateWithFlagsCompletesTowardsTheBound)
{
    // Missing parts are filled towards the chosen bound: the year alone becomes 31 December for
    // ENDE and 1 January for ANFANG. The year 2000 is ignored because the value has its own.
    EXPECT_EQ(zeitpunkt(2021, 12, 31), parseDateWithFlags({"2021", "yyyy"}, Bereichsgrenze::ENDE, 2000));
    EXPECT_EQ(zeitpunkt(2021, 1, 1), parseDateWithFlags({"2021", "yyyy"}, Bereichsgrenze::ANFANG, 2000));
    // The last day is worked out from month and year, so February 2020 ends on the 29th.
    EXPECT_EQ(zeitpunkt(2020, 2, 29), parseDateWithFlags({"02.2020", "MM.yyyy"}, Bereichsgrenze::ENDE, 2000));
    EXPECT_EQ(zeitpunkt(2021, 4, 30), parseDateWithFlags({"04", "MM"}, Bereichsgrenze::ENDE, 2021));
    // Day and month are both given, so the bound changes nothing and only the year is added.
    EXPECT_EQ(zeitpunkt(2021, 3, 5), parseDateWithFlags({"05.03.", "dd.MM."}, Bereichsgrenze::ENDE, 2021));
    EXPECT_TRUE(parseDateWithFlags({"13.2021", "MM.yyyy"}, Bereichsgrenze::ENDE, 2000).is_not_a_date_time());
    EXPECT_TRUE(parseDateWithFlags({"x", "yyyy"}, Bereichsgrenze::ANFANG, 2000).is_not_a_date_time());
}

TEST(DateTimeUtilTest, RangeSplitCutsAfterTheWholeFirstSeparator)
{
    using Haelften = std::pair<std::string, std::string>;
    EXPECT_EQ((Haelften{"01.01.", "31.12."}), teileBereich("01.01.-31.12.", "-"));
    EXPECT_EQ((Haelften{"a", "b"}), teileBereich("a--b", "--"));
    EXPECT_EQ((Haelften{"0101", "3112"}), teileBereich("0101 bis 3112", " bis "));
    // Only the first separator cuts. Later ones stay in the second half.
    EXPECT_EQ((Haelften{"a", "b--c"}), teileBereich("a--b--c", "--"));
    EXPECT_EQ((Haelften{"", ""}), teileBereich("--", "--"));
    // Without a separator in the text, both halves are the whole text, so a single date acts as a
    // range of one day.
    EXPECT_EQ((Haelften{"0101", "0101"}), teileBereich("0101", "-"));
    // An empty separator cuts in the middle. Five characters split into two and three, so the odd
    // one goes to the second half.
    EXPECT_EQ((Haelften{"01", "123"}), teileBereich("01123", ""));
    EXPECT_EQ((Haelften{"", ""}), teileBereich("-", "-"));
}

TEST(DateTimeUtilTest, RangeYearModesAcrossTheTurnOfTheYear)
{
    // The range runs from December to January, so with one year for both halves the end lies
    // before the start. The year mode decides which half moves by a year.
    const auto bereich = [](int jahrModus) {
        return splitDateRange("01.12.-31.01.", "-", "dd.MM.", true, 2021, jahrModus);
    };
    // The year is appended to the value and to the pattern alike, so that the two still fit each
    // other.
    EXPECT_EQ((WertUndMuster{"01.12.2021", "dd.MM.yyyy"}), bereich(JAHR_MODUS_KEINER).anfang);
    EXPECT_EQ((WertUndMuster{"31.01.2021", "dd.MM.yyyy"}), bereich(JAHR_MODUS_KEINER).ende);
    EXPECT_EQ("01.12.2021", bereich(JAHR_MODUS_ENDE_VOR).anfang.wert);
    EXPECT_EQ("31.01.2022", bereich(JAHR_MODUS_ENDE_VOR).ende.wert);
    EXPECT_EQ("01.12.2020", bereich(JAHR_MODUS_ANFANG_ZURUECK).anfang.wert);
    EXPECT_EQ("31.01.2021", bereich(JAHR_MODUS_ANFANG_ZURUECK).ende.wert);

    // ENDE_VOR moves the end only when it would lie before the start. This range is already in
    // order and stays within 2021.
    const Datumsbereich inOrdnung = splitDateRange("01.01.-31.01.", "-", "dd.MM.", true, 2021, JAHR_MODUS_ENDE_VOR);
    EXPECT_EQ("31.01.2021", inOrdnung.ende.wert);
}

TEST(DateTimeUtilTest, RangeHalvesAreEvenedOutOnlyWithDateConversion)
{
    // Both halves lack the final dot of the pattern. With conversion it is added before the year,
    // which gives 01.12.2021.
    const Datumsbereich umgewandelt = splitDateRange("01.12-31.01", "-", "dd.MM.", true, 2021, JAHR_MODUS_KEINER);
    EXPECT_EQ((WertUndMuster{"01.12.2021", "dd.MM.yyyy"}), umgewandelt.anfang);
    // Without conversion the year goes straight onto the half as it is. 01.12 becomes 01.122021,
    // which no longer fits its pattern.
    const Datumsbereich roh = splitDateRange("01.12-31.01", "-", "dd.MM.", false, 2021, JAHR_MODUS_KEINER);
    EXPECT_EQ((WertUndMuster{"01.122021", "dd.MM.yyyy"}), roh.anfang);
    // The pattern has its own year, so neither the year 2000 nor the year mode changes the halves.
    const Datumsbereich mitJahr = splitDateRange("01.12.2020-31.01.2021", "-", "dd.MM.yyyy", true, 2000, 1);
    EXPECT_EQ((WertUndMuster{"01.12.2020", "dd.MM.yyyy"}), mitJahr.anfang);
    EXPECT_EQ((WertUndMuster{"31.01.2021", "dd.MM.yyyy"}), mitJahr.ende);
    // Ordering the halves means reading them as dates, so a half that cannot be read throws under
    // this year mode.
    EXPECT_THROW(splitDateRange("xx-31.01.", "-", "dd.MM.", true, 2021, JAHR_MODUS_ENDE_VOR), std::runtime_error);
}

TEST(DateTimeUtilTest, RangeWithASeveralCharacterSeparatorReadsBothDates)
{
    const Datumsbereich bereich = splitDateRange("20211201--20220131", "--", "yyyyMMdd", false, 2000, 0);
    EXPECT_EQ((WertUndMuster{"20211201", "yyyyMMdd"}), bereich.anfang);
    EXPECT_EQ((WertUndMuster{"20220131", "yyyyMMdd"}), bereich.ende);
    // The year mode also works without conversion: 3101 lies before 0112 in 2021, so the end gets
    // 2022.
    const Datumsbereich tagMonat = splitDateRange("0112 bis 3101", " bis ", "ddMM", false, 2021, JAHR_MODUS_ENDE_VOR);
    EXPECT_EQ((WertUndMuster{"01122021", "ddMMyyyy"}), tagMonat.anfang);
    EXPECT_EQ((WertUndMuster{"31012022", "ddMMyyyy"}), tagMonat.ende);
}

TEST(DateTimeUtilTest, DateInsideATextWithAnInjectedYear)
{
    // The last argument is the current year used to expand two-digit years: 21 becomes 2021, which
    // has no 29 February.
    EXPECT_TRUE(pruefeDatumNachMuster("210228", "yyMMdd", 2026));
    EXPECT_FALSE(pruefeDatumNachMuster("210229", "yyMMdd", 2026));
    EXPECT_TRUE(pruefeDatumNachMuster("000229", "yyMMdd", 2026));
    // 00 is 2000 in 2026 but 1900 (no leap year) in 1999.
    EXPECT_FALSE(pruefeDatumNachMuster("000229", "yyMMdd", 1999));
    // 99 would lie in the future as 2099, so it is read as 1999.
    EXPECT_TRUE(pruefeDatumNachMuster("311299", "ddMMyy", 2026));
    EXPECT_FALSE(pruefeDatumNachMuster("311399", "ddMMyy", 2026));
    EXPECT_FALSE(pruefeDatumNachMuster("000101", "ddMMyy", 2026));
    EXPECT_FALSE(pruefeDatumNachMuster("AB0101", "yyMMdd", 2026));
    EXPECT_FALSE(pruefeDatumNachMuster("2101", "yyMMdd", 2026));
    // A pattern without any date part is refused, whatever the text.
    EXPECT_FALSE(pruefeDatumNachMuster("12", "xx", 2026));
    EXPECT_TRUE(pruefeDatumNachMuster("202112", "yyyyMM", 2026));
    EXPECT_FALSE(pruefeDatumNachMuster("ABCD12", "yyyyMM", 2026));
    // A day alone is not enough, even a possible one. Year with month passes, and so does month
    // with day.
    EXPECT_FALSE(pruefeDatumNachMuster("31", "dd", 2026));
    // The X in the pattern marks a position that is skipped, so the letter in the text does no
    // harm.
    EXPECT_TRUE(pruefeDatumNachMuster("X1231", "XMMdd", 2026));
}

TEST(DateTimeUtilTest, PatternQueries)
{
    EXPECT_EQ(".", getMusterTrenner("dd.MM.yyyy"));
    EXPECT_EQ("", getMusterTrenner("yyyyMMdd"));
    // An hour letter counts as a separator here, since it is not one of the day, month and year
    // letters.
    EXPECT_EQ("H", getMusterTrenner("ddMMyyyyHH"));
    // Both day and month must be present and the year absent.
    EXPECT_TRUE(isTagMonatMuster("dd.MM"));
    EXPECT_TRUE(isTagMonatMuster("MMdd"));
    EXPECT_FALSE(isTagMonatMuster("dd.MM.yyyy"));
    EXPECT_FALSE(isTagMonatMuster("MM"));
    EXPECT_EQ("M", getMonatMuster(true));
    EXPECT_EQ("MM", getMonatMuster(false));
    EXPECT_EQ("d", getTagMuster(true));
    EXPECT_EQ("dd", getTagMuster(false));
}

TEST(DateTimeUtilTest, CalendarHelpers)
{
    // The day in the value does not matter, and the pattern may leave it out. Only month and year
    // decide.
    EXPECT_EQ("29", letzterTagImMonatText({"01.02.2020", "dd.MM.yyyy"}));
    EXPECT_EQ("28", letzterTagImMonatText({"01.02.2021", "dd.MM.yyyy"}));
    EXPECT_EQ("30", letzterTagImMonatText({"042021", "MMyyyy"}));
    EXPECT_TRUE(isSchaltjahr(2000));
    EXPECT_TRUE(isSchaltjahr(2024));
    EXPECT_FALSE(isSchaltjahr(1900));
    EXPECT_FALSE(isSchaltjahr(2023));
    EXPECT_EQ(29, tageImMonat(2, true));
    EXPECT_EQ(31, tageImMonat(12, false));
    // A number that is not a month gives 0 days instead of an exception, so callers can use it in
    // comparisons.
    for (int keinMonat : {0, 13, -1}) {
        EXPECT_EQ(0, tageImMonat(keinMonat, false)) << keinMonat;
    }
}

TEST(DateTimeUtilTest, TwoDigitYearsNeverLieInTheFuture)
{
    // A two-digit year up to that of the current year stays in this century: 26 gives 2026, while
    // 27 falls back to 1927.
    EXPECT_EQ(2026, erweitereJahr(26, 2026));
    EXPECT_EQ(1927, erweitereJahr(27, 2026));
    EXPECT_EQ(2000, erweitereJahr(0, 2000));
    EXPECT_EQ(1901, erweitereJahr(1, 2000));
    const int jetzt = aktuellesJahr();
    EXPECT_EQ(jetzt, erweitereJahr(jetzt % 100));
    // Next year's two digits must go back a whole century: one year ahead minus 100 is 99 years
    // ago.
    EXPECT_EQ(jetzt - 99, erweitereJahr((jetzt + 1) % 100));
}

TEST(DateTimeUtilTest, ConvertsBetweenPatterns)
{
    EXPECT_EQ("24.12.2021", konvertiereDatum("20211224", "yyyyMMdd", "dd.MM.yyyy", 2000));
    EXPECT_EQ("20211224", konvertiereDatum("24.12.2021", "dd.MM.yyyy", "yyyyMMdd", 2000));
    EXPECT_EQ("24.12", konvertiereDatum("2412", "ddMM", "dd.MM", 2021));
    // Here a final dot that the source pattern lacks is accepted, although parseDate refuses the
    // same pair.
    EXPECT_EQ("2412", konvertiereDatum("24.12.", "dd.MM", "ddMM", 2021));
    EXPECT_EQ("2412", konvertiereDatum("24.12", "dd.MM", "ddMM", 2021));
    EXPECT_EQ("2902", konvertiereDatum("2902", "ddMM", "ddMM", 2020));
    // Neither pattern shows a year, yet the one passed in decides whether 29 February exists. The
    // value is checked even when both patterns are equal.
    EXPECT_THROW(konvertiereDatum("2902", "ddMM", "ddMM", 2021), std::runtime_error);
    EXPECT_THROW(konvertiereDatum("garbage", "yyyyMMdd", "dd.MM.yyyy", 2000), std::runtime_error);
}

} // namespace
} // namespace ravlinrules_52_0
