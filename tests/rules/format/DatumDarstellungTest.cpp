/*
 * Checks the translation of dates between the stored form and the form shown to users. The
 * settings give the order of the parts, the separators and whether leading zeros may be left out;
 * from these and the data pattern a display pattern is derived, and values are converted between
 * the two. Ranges take the same path for each half, with a year mode for day-month ranges that
 * cross the turn of the year. Each DatumDarstellung gets its year when it is built, so the results
 * do not depend on the current date.
 */
#include "rules/format/DatumDarstellung.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/rules/format/Darstellung.h"

namespace ravlinrules_52_0 {
namespace {

using test::darstellung;

DatumDarstellung deutsch(int jahr = 2021) { return DatumDarstellung(test::deutscheDatumsdarstellung(), jahr); }

// Settings with optional zeros. The order TMJ stands for day, month, year, which the display
// pattern d.M.yyyy shows.
DatumDarstellung ohneNullen()
{
    return DatumDarstellung(darstellung({{"DatumTrenner", "."},
                                         {"DatumBereichTrenner", "-"},
                                         {"DatumReihenfolge", "TMJ"},
                                         {"DatumNullenOptional", "j"}}),
                            2021);
}

TEST(DatumDarstellungTest, DisplayPatternFollowsOrderAndSeparator)
{
    // The order comes from the settings and not from the data pattern. Only the parts that occur
    // in the data pattern are shown.
    EXPECT_EQ("dd.MM.yyyy", deutsch().getAnzeigeMuster("yyyyMMdd"));
    EXPECT_EQ("dd.MM", deutsch().getAnzeigeMuster("ddMM"));
    EXPECT_EQ("MM.yyyy", deutsch().getAnzeigeMuster("yyyyMM"));
    EXPECT_EQ("d.M.yyyy", ohneNullen().getAnzeigeMuster("yyyyMMdd"));
    // A pattern with a time in it is handed back unchanged.
    EXPECT_EQ("yyyy-MM-dd'T'HH:mm", deutsch().getAnzeigeMuster("yyyy-MM-dd'T'HH:mm"));
    const DatumDarstellung iso(
        darstellung({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}}), 2021);
    EXPECT_EQ("yyyy-MM-dd", iso.getAnzeigeMuster("dd.MM.yyyy"));
    // Without date settings there is nothing to rearrange, so the data pattern is also the display
    // pattern.
    const DatumDarstellung ohneDatum(darstellung({{"KonvertiereEnumerationen", "j"}}), 2021);
    EXPECT_EQ("ddMM", ohneDatum.getAnzeigeMuster("ddMM"));
}

TEST(DatumDarstellungTest, ShortDayMonthFormNeedsFullStopAndDayBeforeMonth)
{
    EXPECT_TRUE(deutsch().isDatumsumwandlung("dd.MM"));
    EXPECT_TRUE(deutsch().isDatumsumwandlung("ddMM"));
    EXPECT_FALSE(deutsch().isDatumsumwandlung("dd.MM.yyyy"));
    const DatumDarstellung monatZuerst(
        darstellung({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "MTJ"}}), 2021);
    EXPECT_FALSE(monatZuerst.isDatumsumwandlung("dd.MM"));
    // The year stands first, but only the relative order of day and month counts.
    const DatumDarstellung jahrTagMonat(
        darstellung({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JTM"}}), 2021);
    EXPECT_TRUE(jahrTagMonat.isDatumsumwandlung("dd.MM"));
    const DatumDarstellung schraegstrich(
        darstellung({{"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}), 2021);
    EXPECT_FALSE(schraegstrich.isDatumsumwandlung("dd.MM"));
}

TEST(DatumDarstellungTest, SingleDatesBothWays)
{
    EXPECT_EQ("24.12.2021", deutsch().datenZuAnzeige("20211224", "yyyyMMdd", false, 2021));
    EXPECT_EQ("20211224", deutsch().anzeigeZuDaten("24.12.2021", "yyyyMMdd", false, 2021));
    EXPECT_EQ("24.12", deutsch().datenZuAnzeige("2412", "ddMM", false, 2021));
    // Day and month may be typed with or without the final dot. Both forms give the same stored
    // value.
    EXPECT_EQ("2412", deutsch().anzeigeZuDaten("24.12.", "ddMM", false, 2021));
    EXPECT_EQ("2412", deutsch().anzeigeZuDaten("24.12", "ddMM", false, 2021));
    EXPECT_EQ("20210305", ohneNullen().anzeigeZuDaten("5.3.2021", "yyyyMMdd", false, 2021));
    // Optional zeros loosen reading only. Output keeps two digits even though the display pattern
    // is d.M.yyyy.
    EXPECT_EQ("05.03.2021", ohneNullen().datenZuAnzeige("20210305", "yyyyMMdd", false, 2021));
}

TEST(DatumDarstellungTest, ValuesThatDoNotFitAreRefusedNotInvented)
{
    EXPECT_THROW(deutsch().datenZuAnzeige("garbage", "yyyyMMdd", false, 2021), std::runtime_error);
    EXPECT_THROW(deutsch().anzeigeZuDaten("31.02.2021", "yyyyMMdd", false, 2021), std::runtime_error);
    EXPECT_THROW(deutsch().anzeigeZuDaten("24.12.2021 ", "yyyyMMdd", false, 2021), std::runtime_error);
    // The flag for partly known dates allows zeros, not missing digits: a bare year does not fit
    // the eight-character pattern.
    EXPECT_THROW(deutsch().datenZuAnzeige("2021", "yyyyMMdd", true, 2021), std::runtime_error);
}

TEST(DatumDarstellungTest, PartlyKnownDatesKeepTheirZeros)
{
    // With the flag set, 00 stands for an unknown day and is carried over instead of failing the
    // calendar check.
    EXPECT_EQ("00.05.2020", deutsch().datenZuAnzeige("20200500", "yyyyMMdd", true, 2021));
    EXPECT_EQ("00.00.0000", deutsch().datenZuAnzeige("00000000", "yyyyMMdd", true, 2021));
    EXPECT_EQ("20200500", deutsch().anzeigeZuDaten("00.05.2020", "yyyyMMdd", true, 2021));
    EXPECT_EQ("00000000", deutsch().anzeigeZuDaten("00.00.0000", "yyyyMMdd", true, 2021));
    EXPECT_EQ("00.05.2020", ohneNullen().datenZuAnzeige("20200500", "yyyyMMdd", true, 2021));
    // The same value is refused as soon as the flag is off.
    EXPECT_THROW(deutsch().datenZuAnzeige("20200500", "yyyyMMdd", false, 2021), std::runtime_error);
}

TEST(DatumDarstellungTest, RangesBothWays)
{
    const DatumDarstellung darstellung = deutsch();
    // The slash separates the stored halves, while the dash of the settings separates the
    // displayed ones. The last argument is the year mode.
    EXPECT_EQ("01.01.2021-31.12.2021", darstellung.bereichDatenZuAnzeige("20210101/20211231", "yyyyMMdd", "/", 0));
    EXPECT_EQ("20210101/20211231", darstellung.bereichAnzeigeZuDaten("01.01.2021-31.12.2021", "yyyyMMdd", "/", 0));
    EXPECT_EQ("01.12-31.01", darstellung.bereichDatenZuAnzeige("0112:3101", "ddMM", ":", 1));
    // Displayed halves are accepted with their final dots, although the display itself leaves
    // these out.
    EXPECT_EQ("0112:3101", darstellung.bereichAnzeigeZuDaten("01.12.-31.01.", "ddMM", ":", 1));
}

TEST(DatumDarstellungTest, RangeYearModeMovesTheEndIntoTheNextYear)
{
    // 29 February exists in 2024 only: the end must lie in the year after 2023.
    const DatumDarstellung darstellung = deutsch(2023);
    EXPECT_EQ("01.12-29.02", darstellung.bereichDatenZuAnzeige("0112:2902", "ddMM", ":", 1));
    EXPECT_EQ("0112:2902", darstellung.bereichAnzeigeZuDaten("01.12.-29.02.", "ddMM", ":", 1));
    // In mode 0 both halves lie in 2023, so the end is not a real date and the range is refused.
    EXPECT_THROW(darstellung.bereichDatenZuAnzeige("0112:2902", "ddMM", ":", 0), std::runtime_error);
    // 29 February of the start half exists in 2024 only: year mode 2 moves the start back from 2025.
    EXPECT_EQ("29.02-01.01", deutsch(2025).bereichDatenZuAnzeige("2902:0101", "ddMM", ":", 2));
}

TEST(DatumDarstellungTest, RangeSeparatorOfTheSettingsOrTheDefault)
{
    EXPECT_EQ("-", deutsch().getBereichTrenner("/"));
    // The separator passed in is only a fallback for settings that have none.
    EXPECT_EQ("/", DatumDarstellung(DarstellungsInformation(), 2021).getBereichTrenner("/"));
}

TEST(DatumDarstellungTest, LengthsOfDisplayedValues)
{
    // The longest form is 24.12. with its final dot, the shortest 24.12 without it.
    EXPECT_EQ(6, deutsch().getMaxLaenge("ddMM"));
    EXPECT_EQ(5, deutsch().getMinLaenge("ddMM"));
    EXPECT_EQ(10, deutsch().getMaxLaenge("yyyyMMdd"));
    EXPECT_EQ(10, ohneNullen().getMaxLaenge("yyyyMMdd"));
    // Without leading zeros the shortest full date is one like 1.1.2021, which has 8 characters.
    // The longest still has 10.
    EXPECT_EQ(8, ohneNullen().getMinLaenge("yyyyMMdd"));
    // The quotes around the T belong to the pattern and not to the value, so they are not counted:
    // 16 instead of 18.
    EXPECT_EQ(16, deutsch().getMinLaenge("yyyy-MM-dd'T'HH:mm"));
    // Two dates of 10 characters and one separator give 21. Below, two of 8 and one separator give
    // 17.
    EXPECT_EQ(21, deutsch().getMaxLaengeBereich("yyyyMMdd", "/"));
    EXPECT_EQ(17, ohneNullen().getMinLaengeBereich("yyyyMMdd", "/"));
}

} // namespace
} // namespace ravlinrules_52_0
