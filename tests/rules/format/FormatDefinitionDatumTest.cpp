/*
 * Drives the date and date-range format definitions with literal values and compares their
 * verdicts, error numbers and messages, and also their logging, properties, conversion and
 * ordering. The checking tests build definitions from the constant descriptions, list DatumFall
 * rows and hand them to pruefeFaelle, which sets up display settings and metadata afresh for each
 * row. Display settings replace the pattern and separator of a definition, so the same value can
 * pass without them and fail with them. The remaining tests call the definitions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Darstellung.h"
#include "FormatMetadaten.h"
#include "Formatpruefung.h"
#include "rules/eval/data/ILogger.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionDatumBereich.h"

namespace ravlinrules_52_0 {
namespace {

using test::Formatpruefung;

// Field order: pattern, dates before 1900 are errors, kind of partial knowledge.
const DatumBeschreibung DATENFORM{"yyyyMMdd", false, 0};
const DatumBeschreibung MIT_PUNKTEN{"dd.MM.yyyy", false, 0};
const DatumBeschreibung AB_1900{"dd.MM.yyyy", true, 0};
// Without a year in the pattern the year has to come from elsewhere, so whether 29 February is
// valid depends on the metadata.
const DatumBeschreibung TAG_MONAT{"ddMM", false, 0};
// Kind 1 lets the day be zero but not the month or the year; kind 3 also accepts 00.00.0000.
const DatumBeschreibung TAG_OPTIONAL{"dd.MM.yyyy", false, 1};
const DatumBeschreibung JAHR_OPTIONAL{"dd.MM.yyyy", false, 3};
const DatumBeschreibung JAHR_OPTIONAL_DATENFORM{"yyyyMMdd", false, 3};

// Field order: pattern, before 1900, separator in data form, year mode.
const DatumBereichBeschreibung BEREICH{"dd.MM.yyyy", false, "-", 0};
const DatumBereichBeschreibung BEREICH_AB_1900{"dd.MM.yyyy", true, "-", 0};
const DatumBereichBeschreibung BEREICH_BIS{"yyyyMMdd", false, " bis ", 0};
// Year mode 1 accepts 01.12.-31.01. as a range across the turn of the year; mode 0 rejects the
// same value as ending before it starts.
const DatumBereichBeschreibung TAG_MONAT_BEREICH{"ddMM", false, "-", 1};
const DatumBereichBeschreibung TAG_MONAT_BEREICH_OHNE_JAHRESWECHSEL{"ddMM", false, "-", 0};

// One table row. The format is a plain pointer, so the definition has to outlive the call of
// pruefeFaelle; the tests keep theirs as locals.
struct DatumFall {
    const IFormatDefinition* format;
    bool deutsch; // the display settings show dd.MM.yyyy and join ranges with "-"
    int vzJahr;   // 0: no metadata
    const char* wert;
    // Accepted values expect 0 in front; rejected ones expect 1, then the error key, the error
    // number and the message.
    test::Erwartung erwartung;
};

// A message names the pattern the value was checked against: the yyyyMMdd definition reports
// TT.MM.JJJJ with display settings and JJJJMMTT without.
const char* const FORMAT_TT_MM_JJJJ =
    "Das Datum im Feld '${F}$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ).";
const char* const VOR_1583 = "Das Datum im Feld '${F}$' darf nicht vor dem 16.10.1583 liegen. Falls ein älteres "
                             "Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. "
                             "(Erforderliches Format: TT.MM.JJJJ).";
const char* const VOR_1900 =
    "Das Datum im Feld '${F}$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ).";
const char* const BEREICH_FORMAT =
    "Der Datumsbereich im Feld '${F}$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ).";
const char* const BEREICH_ENDE_VOR_ANFANG =
    "Der Datumsbereich im Feld '${F}$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor "
    "dem Anfang des Datumsbereiches liegt. (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ).";

void pruefeFaelle(const std::vector<DatumFall>& faelle)
{
    for (const DatumFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.wert) + (fall.deutsch ? " in display form" : ""));
        const Formatpruefung pruefung(fall.deutsch ? test::deutscheDatumsdarstellung() : DarstellungsInformation());
        // Built for every row but passed on only when vzJahr is not 0; with the null pointer a
        // day-month value falls back to the year 2000. Its address is handed over, so it has to
        // live until the check is done.
        const test::FormatMetadaten metadaten('.', fall.vzJahr);
        test::erwarte(pruefung, pruefung.pruefe(*fall.format, fall.wert, fall.vzJahr != 0 ? &metadaten : nullptr),
                      fall.erwartung);
    }
}

TEST(FormatDefinitionDatumTest, ChecksDatesInDisplayFormAgainstTheirLimits)
{
    // 20210315 passes without display settings and fails with them, because the settings then
    // demand dd.MM.yyyy in place of the data form.
    const FormatDefinitionDatum datenform(&DATENFORM);
    // 01.01.1400 is read and found too early (52), while 31.12.1399 already counts as unreadable
    // (51). 1400 is also the first year that Boost's calendar dates cover.
    const FormatDefinitionDatum mitPunkten(&MIT_PUNKTEN);
    // 15.10.1583 breaks both limits here; the 1900 limit wins, so 53 is reported and not 52.
    const FormatDefinitionDatum ab1900(&AB_1900);
    // 2902 fails for 2021, which is no leap year, and passes for 2020 and for the fallback 2000.
    // In display form the dot after the month may be left out.
    const FormatDefinitionDatum tagMonat(&TAG_MONAT);
    pruefeFaelle({
        {&datenform, true, 0, "15.03.2021", {0, "", 0, ""}},
        {&datenform, true, 0, "31.02.2021", {1, "datumFormatFalsch", 51, FORMAT_TT_MM_JJJJ}},
        {&datenform, true, 0, "20210315", {1, "datumFormatFalsch", 51, FORMAT_TT_MM_JJJJ}},
        {&datenform, false, 0, "20210315", {0, "", 0, ""}},
        {&datenform,
         false,
         0,
         "2021031",
         {1, "datumFormatFalsch", 51,
          "Das Datum im Feld '${F}$' ist nicht gültig. (Erforderliches Format: JJJJMMTT)."}},
        {&mitPunkten, false, 0, "16.10.1583", {0, "", 0, ""}},
        {&mitPunkten, false, 0, "15.10.1583", {1, "datumFalsch", 52, VOR_1583}},
        {&mitPunkten, false, 0, "01.01.1400", {1, "datumFalsch", 52, VOR_1583}},
        {&mitPunkten, false, 0, "31.12.1399", {1, "datumFormatFalsch", 51, FORMAT_TT_MM_JJJJ}},
        {&mitPunkten, false, 0, "", {1, "datumFormatFalsch", 51, FORMAT_TT_MM_JJJJ}},
        {&ab1900, false, 0, "01.01.1900", {0, "", 0, ""}},
        {&ab1900, false, 0, "31.12.1899", {1, "datumFalsch", 53, VOR_1900}},
        {&ab1900, false, 0, "15.10.1583", {1, "datumFalsch", 53, VOR_1900}},
        // A day-month value takes the rule set's year, 2000 without one.
        {&tagMonat,
         false,
         2021,
         "2902",
         {1, "datumFormatFalsch", 51, "Das Datum im Feld '${F}$' ist nicht gültig. (Erforderliches Format: TTMM)."}},
        {&tagMonat, false, 0, "2902", {0, "", 0, ""}},
        {&tagMonat, false, 2020, "2902", {0, "", 0, ""}},
        {&tagMonat, true, 2021, "24.12.", {0, "", 0, ""}},
        {&tagMonat, true, 2021, "24.12", {0, "", 0, ""}},
        {&tagMonat,
         true,
         2021,
         "31.11.",
         {1, "datumFormatFalsch", 51, "Das Datum im Feld '${F}$' ist nicht gültig. (Erforderliches Format: TT.MM)."}},
    });
}

// A part written as zeros counts as unknown. 31.02.0000 therefore reports 59 for its zeros and not
// 51 for the impossible day, while 00.13.2020 gets past the zeros and fails with 51 on month 13.
TEST(FormatDefinitionDatumTest, PartlyKnownDatesReportTheirZeros)
{
    // Kind 1 has a separate number for each part that must be known: 05.00.2020 reports 54 and
    // 05.05.0000 reports 56.
    const FormatDefinitionDatum tagOptional(&TAG_OPTIONAL);
    // With kind 3 an unknown year requires the day and month to be unknown too: 00.00.0000 passes,
    // 00.05.0000 reports 59.
    const FormatDefinitionDatum jahrOptional(&JAHR_OPTIONAL);
    const FormatDefinitionDatum jahrOptionalDatenform(&JAHR_OPTIONAL_DATENFORM);
    pruefeFaelle({
        {&jahrOptionalDatenform, false, 0, "20210500", {0, "", 0, ""}},
        {&jahrOptionalDatenform, true, 0, "00.05.2021", {0, "", 0, ""}},
        {&jahrOptionalDatenform, true, 0, "00.05.0000", {1, "datumFalsch", 59,
          "'${F}$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat "
          "spezifiziert werden."}},
        {&jahrOptionalDatenform, true, 0, "20210500", {1, "datumFormatFalsch", 51, FORMAT_TT_MM_JJJJ}},
        {&jahrOptional, false, 0, "00.00.0000", {0, "", 0, ""}},
        {&jahrOptional, false, 0, "00.05.2020", {0, "", 0, ""}},
        {&jahrOptional, false, 0, "15.05.2020", {0, "", 0, ""}},
        {&jahrOptional,
         false,
         0,
         "00.05.0000",
         {1, "datumFalsch", 59,
          "'${F}$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat "
          "spezifiziert werden."}},
        {&jahrOptional, false, 0, "xx.05.2020", {1, "datumFormatFalsch", 51, FORMAT_TT_MM_JJJJ}},
        // The zeros are judged before the date is read.
        {&jahrOptional,
         false,
         0,
         "31.02.0000",
         {1, "datumFalsch", 59,
          "'${F}$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat "
          "spezifiziert werden."}},
        // The known parts are checked once the unknown ones are filled in.
        {&jahrOptional, false, 0, "00.13.2020", {1, "datumFormatFalsch", 51, FORMAT_TT_MM_JJJJ}},
        {&tagOptional, false, 0, "00.05.2020", {0, "", 0, ""}},
        {&tagOptional,
         false,
         0,
         "05.00.2020",
         {1, "datumFalsch", 54,
          "'${F}$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."}},
        {&tagOptional,
         false,
         0,
         "05.05.0000",
         {1, "datumFalsch", 56,
          "'${F}$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."}},
    });
}

// The early limits are applied to the start: 15.10.1583-01.01.2000 reports 66, but
// 01.01.2000-15.10.1583 reports 65 for its order. That covers the end as well, because an end that
// is not before an accepted start cannot lie before the limit.
TEST(FormatDefinitionDatumTest, ChecksRangesByTheirStart)
{
    // A range of a single day is valid. A value without a separator and one with an unreadable
    // half both report 64, but under different keys.
    const FormatDefinitionDatumBereich bereich(&BEREICH);
    const FormatDefinitionDatumBereich ab1900(&BEREICH_AB_1900);
    // With display settings the separator becomes "-", and a value still written with " bis "
    // counts as having none.
    const FormatDefinitionDatumBereich bis(&BEREICH_BIS);
    const FormatDefinitionDatumBereich tagMonat(&TAG_MONAT_BEREICH);
    // With year mode 0 both ends fall in 2021, so 31.01. lies before 01.12. and the range is
    // rejected with 65.
    const FormatDefinitionDatumBereich ohneJahreswechsel(&TAG_MONAT_BEREICH_OHNE_JAHRESWECHSEL);
    pruefeFaelle({
        {&bereich, false, 0, "01.01.2021-31.12.2021", {0, "", 0, ""}},
        {&bereich, false, 0, "01.01.2021-01.01.2021", {0, "", 0, ""}},
        {&bereich, false, 0, "31.12.2021-01.01.2021", {1, "datumBereichNichtGueltig", 65, BEREICH_ENDE_VOR_ANFANG}},
        {&bereich, false, 0, "01.01.2021", {1, "datumBereichTrennerFehlt", 64, BEREICH_FORMAT}},
        {&bereich, false, 0, "01.01.2021-", {1, "datumBereichFormatFalsch", 64, BEREICH_FORMAT}},
        {&bereich, false, 0, "-01.01.2021", {1, "datumBereichFormatFalsch", 64, BEREICH_FORMAT}},
        {&bereich, false, 0, "01.01.2021-32.01.2021", {1, "datumBereichFormatFalsch", 64, BEREICH_FORMAT}},
        {&bereich,
         false,
         0,
         "15.10.1583-01.01.2000",
         {1, "datumBereichDatumFalsch", 66,
          "Datumsangaben für das Feld '${F}$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum "
          "zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: "
          "TT.MM.JJJJ-TT.MM.JJJJ)."}},
        {&bereich, false, 0, "01.01.2000-15.10.1583", {1, "datumBereichNichtGueltig", 65, BEREICH_ENDE_VOR_ANFANG}},
        {&ab1900, false, 0, "01.01.1900-31.12.1900", {0, "", 0, ""}},
        {&ab1900,
         false,
         0,
         "31.12.1899-01.01.1900",
         {1, "datumBereichDatumFalsch", 67,
          "Datumsangaben für das Feld '${F}$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
          "TT.MM.JJJJ-TT.MM.JJJJ)."}},
        // A separator of several characters.
        {&bis, false, 0, "20210101 bis 20211231", {0, "", 0, ""}},
        {&bis,
         false,
         0,
         "20211231 bis 20210101",
         {1, "datumBereichNichtGueltig", 65,
          "Der Datumsbereich im Feld '${F}$' beschreibt kein gültiges Datumsintervall, da das Ende des "
          "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: JJJJMMTT bis "
          "JJJJMMTT)."}},
        {&bis,
         false,
         0,
         "20210101-20211231",
         {1, "datumBereichTrennerFehlt", 64,
          "Der Datumsbereich im Feld '${F}$' ist nicht gültig. (Erforderliches Format: JJJJMMTT bis JJJJMMTT)."}},
        // The display settings' separator takes its place.
        {&bis, true, 0, "01.01.2021-31.12.2021", {0, "", 0, ""}},
        {&bis, true, 0, "01.01.2021 bis 31.12.2021", {1, "datumBereichTrennerFehlt", 64, BEREICH_FORMAT}},
        // Day-month ranges over the turn of the year, with and without the year mode.
        {&tagMonat, true, 2021, "01.12.-31.01.", {0, "", 0, ""}},
        {&ohneJahreswechsel,
         true,
         2021,
         "01.12.-31.01.",
         {1, "datumBereichNichtGueltig", 65,
          "Der Datumsbereich im Feld '${F}$' beschreibt kein gültiges Datumsintervall, da das Ende des "
          "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: TT.MM-TT.MM)."}},
    });
}

// Records the lines written at the info level.
class InfoLogger : public ILogger {
public:
    // Records without looking at aktiv, so a caller that writes while isInfoEnabled returns false
    // shows up in zeilen.
    void info(const std::string& text) override { zeilen.push_back(text); }
    void debug(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isInfoEnabled() override { return aktiv; }
    bool isDebugEnabled() override { return false; }
    bool isTraceEnabled() override { return false; }
    bool isWarnEnabled() override { return false; }
    bool isErrorEnabled() override { return false; }
    bool isFatalEnabled() override { return false; }

    // Read by isInfoEnabled; the other levels report themselves as disabled and discard what they
    // are given.
    bool aktiv = true;
    std::vector<std::string> zeilen;
};

// Runs the same valid date with the level on and off: the verdict must be 0 both times, and the
// log alone may differ.
TEST(FormatDefinitionDatumTest, DateCheckLogsAtInfoWhenEnabled)
{
    const FormatDefinitionDatum format(&MIT_PUNKTEN);
    const DarstellungsKontext kontext('.', DarstellungsInformation(), 2000);
    for (const bool aktiv : {true, false}) {
        InfoLogger infoLogger;
        infoLogger.aktiv = aktiv;
        ValidationLogger logger(infoLogger);
        ErgebnisFacade ergebnis;
        DatenImpl daten;
        const RtExternalIdentifier identifier("/Formular/Datum", {1}, 1);
        FormalCheckContext ctx("24.12.2021", &identifier, &ergebnis, false, &kontext, nullptr, &logger, &daten);
        EXPECT_EQ(0, format.pruefe(ctx, nullptr));
        // The expected line has <###> and not the checked value, so 24.12.2021 must not turn up in
        // the log. Both branches spell out the vector type because a bare brace list is not
        // allowed in a conditional expression.
        EXPECT_EQ(aktiv ? std::vector<std::string>{"Validiere Datum <###> ."} : std::vector<std::string>{},
                  infoLogger.zeilen);
    }
}

// any_cast to a value throws when the stored type is a different one, so these expectations pin
// down the property types, std::string and int, along with the values.
TEST(FormatDefinitionDatumTest, PropertiesAndAccessors)
{
    // German pattern letters are translated for the Format property, while getFormat returns the
    // text of the description as it stands.
    const DatumBeschreibung deutsch{"TT.MM.JJJJ", false, 3};
    // Quotes do not count towards the length of a date: ten characters for yyyy-MM-dd plus the T
    // make 11.
    const DatumBeschreibung iso{"yyyy-MM-dd'T'", false, 0};
    const FormatDefinitionDatum format(&deutsch);
    EXPECT_EQ("Datum", boost::any_cast<std::string>(*format.getMetaWert("Feldtyp")));
    EXPECT_EQ("dd.MM.yyyy", boost::any_cast<std::string>(*format.getMetaWert("Format")));
    EXPECT_EQ(10, boost::any_cast<int>(*format.getMetaWert("MinLaenge")));
    EXPECT_EQ(10, boost::any_cast<int>(*format.getMetaWert("MaxLaenge")));
    // This property has no value for a date, yet the lookup result can be dereferenced and holds
    // an empty any.
    EXPECT_TRUE(format.getMetaWert("Nachkommastellen")->empty());
    EXPECT_EQ("TT.MM.JJJJ", format.getFormat());
    EXPECT_STREQ("<dateFormat>", format.getFormatPlatzhalter());
    EXPECT_TRUE(format.isTeilbekannt());
    EXPECT_FALSE(FormatDefinitionDatum(&MIT_PUNKTEN).isTeilbekannt());
    EXPECT_EQ(IFormatDefinition::TYP_DATUM, format.getTyp());
    EXPECT_EQ("", format.getNullWert(nullptr, nullptr));
    EXPECT_EQ(11, boost::any_cast<int>(*FormatDefinitionDatum(&iso).getMetaWert("MaxLaenge")));

    // For a range the pattern is measured as written, quotes included: 7 + 1 + 7 = 15. The year
    // mode 2 comes back from getBereichParameter.
    const DatumBereichBeschreibung mitApostroph{"yyyy'T'", false, "-", 2};
    const FormatDefinitionDatumBereich bereich(&BEREICH);
    EXPECT_EQ("DatumBereich", boost::any_cast<std::string>(*bereich.getMetaWert("Feldtyp")));
    EXPECT_EQ("dd.MM.yyyy-dd.MM.yyyy", boost::any_cast<std::string>(*bereich.getMetaWert("Format")));
    EXPECT_EQ(21, boost::any_cast<int>(*bereich.getMetaWert("MaxLaenge")));
    EXPECT_EQ(15, boost::any_cast<int>(*FormatDefinitionDatumBereich(&mitApostroph).getMetaWert("MinLaenge")));
    EXPECT_EQ(2, *FormatDefinitionDatumBereich(&mitApostroph).getBereichParameter());
    EXPECT_EQ("-", bereich.getBereichTrenner());
    EXPECT_EQ(" bis ", FormatDefinitionDatumBereich(&BEREICH_BIS).getBereichTrenner());
    // getFormat gives the pattern of one half, whereas the Format property joins both halves with
    // the separator.
    EXPECT_EQ("dd.MM.yyyy", bereich.getFormat());
    EXPECT_STREQ("<timeIntervalFormat>", bereich.getFormatPlatzhalter());
    // The range placeholder must also appear through the base reference, so the method has to stay
    // virtual.
    const FormatDefinitionDatum& alsDatum = bereich;
    EXPECT_STREQ("<timeIntervalFormat>", alsDatum.getFormatPlatzhalter());
    EXPECT_FALSE(bereich.isTeilbekannt());
    EXPECT_EQ(IFormatDefinition::TYP_DATUM_BEREICH, bereich.getTyp());
}

// Single letters are doubled in messages: d.M.yyyy reads TT.MM.JJJJ just like dd.MM.yyyy.
TEST(FormatDefinitionDatumTest, MessageFormatUsesGermanLetters)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"dd.MM.yyyy", "TT.MM.JJJJ"}, {"d.M.yyyy", "TT.MM.JJJJ"}, {"yyyyMMdd", "JJJJMMTT"},
        {"MM.yyyy", "MM.JJJJ"},       {"dd.MM", "TT.MM"},
    };
    for (const auto& [muster, format] : faelle) {
        EXPECT_EQ(format, FormatDefinitionDatum::meldeFormat(muster)) << muster;
    }
}

// The third argument chooses the direction: true from data to display form, false back. Without a
// context the value is returned unchanged.
TEST(FormatDefinitionDatumTest, ConvertsBetweenDataAndDisplayForm)
{
    const DarstellungsKontext deutsch('.', test::deutscheDatumsdarstellung(), 2021);
    const FormatDefinitionDatum datenform(&DATENFORM);
    EXPECT_EQ("24.12.2021", datenform.konvertiereFuerAnzeige("20211224", &deutsch, true, nullptr));
    EXPECT_EQ("20211224", datenform.konvertiereFuerAnzeige("24.12.2021", &deutsch, false, nullptr));
    EXPECT_EQ("", datenform.konvertiereFuerAnzeige("", &deutsch, true, nullptr));
    EXPECT_EQ("20211224", datenform.konvertiereFuerAnzeige("20211224", nullptr, true, nullptr));
    // A value that does not fit the data form yyyyMMdd throws; it is not passed through.
    EXPECT_THROW(datenform.konvertiereFuerAnzeige("2021-12-24", &deutsch, true, nullptr), std::runtime_error);
    // A partly known date keeps its zeros.
    EXPECT_EQ(
        "00.05.2021",
        FormatDefinitionDatum(&JAHR_OPTIONAL_DATENFORM).konvertiereFuerAnzeige("20210500", &deutsch, true, nullptr));

    const DatumBereichBeschreibung datenBereich{"yyyyMMdd", false, "-", 0};
    const FormatDefinitionDatumBereich bereich(&datenBereich);
    const FormatDefinitionDatumBereich bis(&BEREICH_BIS);
    EXPECT_EQ("01.01.2021-31.12.2021", bereich.konvertiereFuerAnzeige("20210101-20211231", &deutsch, true, nullptr));
    EXPECT_EQ("20210101-20211231", bereich.konvertiereFuerAnzeige("01.01.2021-31.12.2021", &deutsch, false, nullptr));
    // The separator is exchanged along with the dates: " bis " becomes "-" here and is restored on
    // the way back.
    EXPECT_EQ("01.01.2021-31.12.2021", bis.konvertiereFuerAnzeige("20210101 bis 20211231", &deutsch, true, nullptr));
    EXPECT_EQ("20210101 bis 20211231", bis.konvertiereFuerAnzeige("01.01.2021-31.12.2021", &deutsch, false, nullptr));
    EXPECT_EQ("20210101 bis 20211231", bis.konvertiereFuerAnzeige("20210101 bis 20211231", nullptr, true, nullptr));
}

TEST(FormatDefinitionDatumTest, ComparesChronologicallyUnknownPartsLast)
{
    const FormatDefinitionDatum datum(&JAHR_OPTIONAL);
    const FormatDefinitionDatumBereich bereich(&BEREICH);
    const FormatDefinitionDatumBereich bis(&BEREICH_BIS);
    struct Vergleich {
        const IFormatDefinition* format;
        const char* a;
        const char* b;
        int ergebnis;
    };
    // Zeros sort behind the known values of the same part: 00.05.2020 comes after 15.05.2020, and
    // 00.00.2020 after 00.12.2020. Ranges are ordered by their start alone, so two that begin on
    // 01.01.2021 compare as 0 although one ends in December and the other in February.
    const Vergleich faelle[] = {
        {&datum, "00.05.2020", "15.05.2020", 1},
        {&datum, "14.05.2020", "15.05.2020", -1},
        {&datum, "15.05.2020", "15.05.2020", 0},
        {&datum, "00.00.2020", "00.12.2020", 1},
        {&datum, "31.12.2020", "01.01.2021", -1},
        {&bereich, "01.01.2021-31.12.2021", "01.01.2021-01.02.2021", 0},
        {&bereich, "02.01.2021-03.01.2021", "01.01.2021-31.12.2022", 1},
        {&bis, "20210101 bis 20210102", "20200101 bis 20220101", 1},
    };
    for (const Vergleich& fall : faelle) {
        EXPECT_EQ(fall.ergebnis, fall.format->vergleiche(fall.a, fall.b)) << fall.a << " against " << fall.b;
    }
}

} // namespace
} // namespace ravlinrules_52_0
