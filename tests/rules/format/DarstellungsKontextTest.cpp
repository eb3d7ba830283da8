/*
 * Checks how a DarstellungsKontext is built from a default decimal separator, a set of display
 * settings and a year, and how it then converts values. Validation happens in the constructor, so
 * the parameterised cases only construct and compare the exception text. The remaining tests build
 * valid contexts and query separators, flags and date conversions.
 */
#include "rules/format/DarstellungsKontext.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/UngueltigeDarstellungsInformationException.h"
#include "tests/rules/format/Darstellung.h"

namespace ravlinrules_52_0 {
namespace {

using test::darstellung;

// Settings that break at least one rule, with the exact text of the exception expected for them.
struct UngueltigCase {
    DarstellungsInformation info;
    const char* meldung;
};

class DarstellungsKontextValidierungTest : public testing::TestWithParam<UngueltigCase> {};

// Several cases break more than one rule on purpose; the message then shows which check comes
// first, so reordering the checks in the constructor fails here.
TEST_P(DarstellungsKontextValidierungTest, ReportsTheFirstViolationInOrder)
{
    try {
        DarstellungsKontext kontext('.', GetParam().info, 2021);
        FAIL() << "no exception";
    } catch (const UngueltigeDarstellungsInformationException& e) {
        EXPECT_STREQ(GetParam().meldung, e.what());
    }
}

// Shared by the cases in which only some of the three date keys are set.
const char* const ALLE_ODER_KEINER =
    "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
    "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.";

// Taken together the cases fix this order: letters of the date order, optional zeros, date
// separator, range separator, all three date keys or none, and decimal separator last. For
// example, "TTM" together with "x" reports the order, and "." without its partners is reported
// before the decimal separator ";". An empty range separator is refused as not being one
// character.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarstellungsKontextValidierungTest,
    testing::Values(
        UngueltigCase{darstellung({{"DatumReihenfolge", "TTM"}, {"DatumNullenOptional", "x"}}),
                      "Ungueltige Reihenfolge 'TTM' fuer Datumsbestandteile."},
        UngueltigCase{darstellung({{"DatumReihenfolge", "tmj"}}),
                      "Ungueltige Reihenfolge 'tmj' fuer Datumsbestandteile."},
        UngueltigCase{darstellung({{"DatumNullenOptional", "J"}, {"DatumTrenner", " "}}),
                      "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'J'"},
        UngueltigCase{darstellung({{"DatumTrenner", " "}, {"DatumBereichTrenner", "--"}}),
                      "Datumstrenner darf nicht das Leerzeichen sein"},
        UngueltigCase{darstellung({{"DatumTrenner", "ab"}, {"DatumBereichTrenner", "--"}}),
                      "Datumstrenner darf nur ein Zeichen umfassen ('ab')"},
        UngueltigCase{darstellung({{"DatumBereichTrenner", "--"}}),
                      "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        UngueltigCase{darstellung({{"DatumBereichTrenner", ""}}), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        UngueltigCase{darstellung({{"DatumTrenner", "."}}), ALLE_ODER_KEINER},
        UngueltigCase{darstellung({{"DatumTrenner", "."}, {"DatumReihenfolge", "TMJ"}}), ALLE_ODER_KEINER},
        UngueltigCase{darstellung({{"DatumNullenOptional", "j"}}),
                      "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        UngueltigCase{darstellung({{"DatumNullenOptional", "j"},
                                   {"DatumTrenner", ""},
                                   {"DatumBereichTrenner", "-"},
                                   {"DatumReihenfolge", "TMJ"}}),
                      "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        UngueltigCase{darstellung({{"DatumTrenner", "/"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}}),
                      "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        UngueltigCase{darstellung({{"DatumTrenner", "."}, {"DezimalTrenner", ";"}}), ALLE_ODER_KEINER},
        UngueltigCase{darstellung({{"DezimalTrenner", ";"}}),
                      "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        UngueltigCase{darstellung({{"DezimalTrenner", "null"}}),
                      "Ungueltiger Dezimaltrenner 'null' in Darstellungsinformation."},
        UngueltigCase{darstellung({{"DezimalTrenner", ",,"}}),
                      "Ungueltiger Dezimaltrenner ',,' in Darstellungsinformation."}));

TEST(DarstellungsKontextTest, ValidDateSettingsPass)
{
    EXPECT_NO_THROW(DarstellungsKontext('.', test::deutscheDatumsdarstellung(), 2021));
    // An empty date separator is valid as long as the other two keys are set; it only clashes with
    // optional zeros, as the cases above show.
    EXPECT_NO_THROW(DarstellungsKontext(
        '.', darstellung({{"DatumTrenner", ""}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}}), 2021));
    // The value "n" is accepted for the optional zeros, whereas a capital "J" is refused above.
    EXPECT_NO_THROW(DarstellungsKontext('.',
                                        darstellung({{"DatumTrenner", "."},
                                                     {"DatumBereichTrenner", "-"},
                                                     {"DatumReihenfolge", "TMJ"},
                                                     {"DatumNullenOptional", "n"}}),
                                        2021));
}

TEST(DarstellungsKontextTest, DecimalSeparatorFromSettingsOrMetadata)
{
    // Without a setting the separator comes from the constructor argument and does not count as
    // set.
    const DarstellungsKontext ohne('.', DarstellungsInformation(), 2021);
    EXPECT_EQ('.', ohne.getDezimalTrenner());
    EXPECT_FALSE(ohne.isDezimalTrennerGesetzt());
    EXPECT_FALSE(ohne.isDezimalKomma());

    // The setting wins over the argument, which stays readable as the standard separator.
    const DarstellungsKontext mitKomma('.', darstellung({{"DezimalTrenner", ","}}), 2021);
    EXPECT_EQ(',', mitKomma.getDezimalTrenner());
    EXPECT_EQ('.', mitKomma.getStandardDezimalTrenner());
    EXPECT_TRUE(mitKomma.isDezimalTrennerGesetzt());
    EXPECT_TRUE(mitKomma.isDezimalKomma());

    // A comma from the argument alone also makes this a decimal comma.
    const DarstellungsKontext metadatenKomma(',', DarstellungsInformation(), 2021);
    EXPECT_TRUE(metadatenKomma.isDezimalKomma());
}

TEST(DarstellungsKontextTest, FlagsAndTexts)
{
    const DarstellungsKontext kontext(
        '.', darstellung({{"KonvertiereEnumerationen", "J"}, {"KonvertiereSteuernummer", "j"}, {"WertWahr", "ja"}}),
        2021);
    // Only the lower-case "j" switches a flag on; the capital "J" is accepted by the constructor
    // but leaves it off.
    EXPECT_FALSE(kontext.isKonvertiereEnumerationen());
    EXPECT_TRUE(kontext.isKonvertiereSteuernummer());
    EXPECT_EQ("ja", kontext.getWertWahr());
    // An absent text setting comes through as the text "null", not as an empty string.
    EXPECT_EQ("null", kontext.getWertFalsch());
    EXPECT_EQ("ja", kontext.getDarstellungsWert("WertWahr"));
    EXPECT_EQ("null", getDarstellungsWert(DarstellungsInformation(), "WertWahr"));
}

TEST(DarstellungsKontextTest, NoSettingsLeaveDatesUntouched)
{
    // With empty settings the conversions hand the text back without parsing it, so even values
    // that do not fit the pattern pass unchanged.
    const DarstellungsKontext kontext('.', DarstellungsInformation(), 2021);
    EXPECT_EQ("yyyyMMdd", kontext.getAnzeigeMuster("yyyyMMdd"));
    EXPECT_EQ("garbage", kontext.datenZuAnzeige("garbage", "yyyyMMdd", false));
    EXPECT_EQ("5.3.2021", kontext.anzeigeZuDaten("5.3.2021", "d.M.yyyy", false));
    EXPECT_EQ("x-y", kontext.bereichDatenZuAnzeige("x-y", "ddMM", "-", 1));
    EXPECT_EQ("x-y", kontext.bereichAnzeigeZuDaten("x-y", "ddMM", "-", 1));
}

TEST(DarstellungsKontextTest, OtherSettingsStillReformatDates)
{
    // One setting that has nothing to do with dates is enough to end the pass-through. The value
    // is now parsed and written anew, so "5.3.2021" gains its leading zeros, and text that does
    // not fit throws, although the display pattern itself stays the same.
    const DarstellungsKontext kontext('.', darstellung({{"KonvertiereEnumerationen", "j"}}), 2021);
    EXPECT_EQ("d.M.yyyy", kontext.getAnzeigeMuster("d.M.yyyy"));
    EXPECT_EQ("05.03.2021", kontext.datenZuAnzeige("5.3.2021", "d.M.yyyy", false));
    EXPECT_THROW(kontext.datenZuAnzeige("garbage", "yyyyMMdd", false), std::runtime_error);
}

TEST(DarstellungsKontextTest, SingleDatesUseTheContextYear)
{
    // The value "2902" has no year, so the context year decides whether the day exists: 2020 is a
    // leap year and gives "29.02", while 2021 makes the same input throw.
    const DarstellungsKontext schaltjahr('.', test::deutscheDatumsdarstellung(), 2020);
    EXPECT_EQ("29.02", schaltjahr.datenZuAnzeige("2902", "ddMM", false));
    const DarstellungsKontext keinSchaltjahr('.', test::deutscheDatumsdarstellung(), 2021);
    EXPECT_THROW(keinSchaltjahr.datenZuAnzeige("2902", "ddMM", false), std::runtime_error);
}

TEST(DezimalTrennerMusterTest, EscapesTheFullStop)
{
    // The result is a piece of a regular expression. A bare full stop would match nearly any
    // character there, hence the backslash; the comma needs none.
    EXPECT_EQ("\\.", getDezimalTrennerMuster(0));
    EXPECT_EQ(",", getDezimalTrennerMuster(1));
}

} // namespace
} // namespace ravlinrules_52_0
