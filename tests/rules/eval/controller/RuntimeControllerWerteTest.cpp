// Reading instances as texts, numbers and dates, the date and number functions, pattern, predefined-type and
// value-set tests, on one farm form with notes, amounts, dates, periods and an IBAN.
#include "ControllerFixture.h"
#include "rules/eval/values/DivisionByZero.h"
#include "tests/rules/format/Tabellen.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

namespace ravlinrules_52_0 {
namespace {

using namespace testing;
using boost::gregorian::date;
using boost::posix_time::ptime;

// Reads stored texts as strings, numbers and dates and checks the functions that compute and
// compare with them. Each reading carries marks for empty, missing or uncertain, and the later
// functions act on these marks: a number that may be larger leaves a comparison open and makes a
// date empty. Tests answer 0 if the condition holds, 2 if it does not and 1 if it stays open. The
// constructor sets the context's time, so that date functions give the same answers on any day.
// Fields that only one test needs are added there, before the controller is asked.
OXARationalNumber zahl(int n, bool larger = false, bool smaller = false)
{
    return OXARationalNumber(RationalNumber(n), false, larger, smaller, false);
}

class RuntimeControllerWerte : public ::testing::Test, protected ControllerFixture {
protected:
    RuntimeControllerWerte()
    {
        // Date and time of day are both set, as today, currentTime and timeOfDay each use a
        // different part of them.
        kontext.now = ptime(date(2026, 12, 1), boost::posix_time::hours(14) + boost::posix_time::minutes(30));
        wert("Notiz", {1, 1}, 1, "Lorvik");
        ohneWert("Notiz", {1, 2}, 1);
        wert("Notiz", {1, 3}, 1, "12a");
        // Three code points in five bytes of UTF-8, so counting bytes instead of code points would
        // give another substring.
        wert("Notiz", {1, 4}, 1, "\xC3\x86r\xC3\xB8");
        wert("Betrag", {1, 1}, 1, "10,00");
        ohneWert("Betrag", {1, 2}, 1);
        wert("Betrag", {1, 3}, 1, "5,50");
        wert("HofDatum", {1, 1}, 1, "15.03.2021");
        // The three odd dates end differently: year 0000 reads as a missing date, 31 February as
        // no value, and the day 00 of Teildatum as the first of the month.
        wert("HofDatum", {1, 2}, 1, "15.03.0000");
        wert("HofDatum", {1, 3}, 1, "31.02.2021");
        wert("Teildatum", {1, 1}, 1, "00.05.2020");
        wert("Zeitraum", {1, 1}, 1, "01.01.2024-10.01.2024");
        wert("HofIban", {1, 1}, 1, "DE31123456780004711815");
    }
    static RtInternalIdentifier id(const std::string& name, std::int32_t zeile) { return {name, {1, zeile}, 1}; }
    // Names the same instance as id does, but as a template. Its layers are fixed numbers, so the
    // row of the state has no influence: row 3 is read although the state stands on row 1.
    static TemplateDefinition einzeln(const std::string& name, std::int32_t zeile)
    {
        return Builder().setName(name).setUsbLayer(1).addLayer(1).addLayer(zeile).build();
    }
    const IterationState state{{1, 1, 1}, ""};
};

TEST_F(RuntimeControllerWerte, StringsCarryEmptyAndMissingMarks)
{
    const OXAString wert = controller().getString(id("Notiz", 1));
    EXPECT_EQ(wert.getText(), "Lorvik");
    EXPECT_FALSE(wert.isEmpty() || wert.isMissing());
    EXPECT_TRUE(controller().getString(id("Notiz", 2)).isEmpty());
    // Row 9 was never written, so it is missing; row 2 was written without a value and is empty.
    EXPECT_TRUE(controller().getString(id("Notiz", 9)).isMissing());
    EXPECT_EQ(controller().getString(state, einzeln("Notiz", 3)).getText(), "12a");
}

TEST_F(RuntimeControllerWerte, SubstringsCountCodePointsFromZeroEndExcluded)
{
    struct Fall {
        std::int32_t zeile;
        int von, bis;
        const char* text;
        bool empty, missing;
    };
    // From 1 to 3 in Lorvik gives the characters 1 and 2, "or". An end of 7 lies beyond the 6
    // characters and gives an empty text, not the rest of the word, and sets neither mark. The
    // rows 2 and 9 pass their own mark on.
    const Fall faelle[] = {
        {1, 1, 3, "or", false, false},     {1, 0, 6, "Lorvik", false, false}, {1, 2, 7, "", false, false},
        {4, 1, 3, "r\xC3\xB8", false, false}, {2, 0, 1, "", true, false},      {9, 0, 1, "", false, true},
    };
    for (const Fall& f : faelle) {
        const OXAString teil = controller().getSubstring(id("Notiz", f.zeile), f.von, f.bis);
        EXPECT_EQ(teil.getText(), f.text) << f.zeile << " " << f.von;
        EXPECT_EQ(teil.isEmpty(), f.empty) << f.zeile;
        EXPECT_EQ(teil.isMissing(), f.missing) << f.zeile;
    }
    // Characters 0 to 2 are "12a", which is no number and counts as 0; without the letter the
    // result is 12.
    EXPECT_EQ(controller().getSubstringNumber(id("Notiz", 3), 0, 3).getValue(), RationalNumber(0));
    EXPECT_EQ(controller().getSubstringNumber(id("Notiz", 3), 0, 2).getValue(), RationalNumber(12));
    // An empty note gives a number that may be larger, just as an empty amount does.
    EXPECT_TRUE(controller().getSubstringNumber(id("Notiz", 2), 0, 2).getMayBeLarger());
}

TEST_F(RuntimeControllerWerte, NumbersAndIndices)
{
    EXPECT_EQ(controller().getNumber(id("Betrag", 1)).getValue(), RationalNumber(10));
    EXPECT_TRUE(controller().getNumber(id("Betrag", 2)).getMayBeLarger());
    EXPECT_TRUE(controller().getNumber(id("Betrag", 8)).isMissing());
    EXPECT_EQ(controller().getFirstIndex(id("Betrag", 3)).getValue(), RationalNumber(1));
    // Row 2 exists but has no value, and that is enough for its first index to be missing.
    EXPECT_TRUE(controller().getFirstIndex(id("Betrag", 2)).isMissing());
    // The row number is the last index, 3, whereas the first index of the same instance is 1.
    EXPECT_EQ(controller().getRowNumber(id("Betrag", 3)).getValue(), RationalNumber(3));
    EXPECT_EQ(controller().abs(zahl(-4)).getValue(), RationalNumber(4));
    // 5,50 lies exactly in the middle and goes away from zero to 6.
    EXPECT_EQ(controller().roundHalfAway(id("Betrag", 3), 0).getValue(), RationalNumber(6));
    // A negative number of decimal places is refused with an exception.
    EXPECT_THROW(controller().roundDown(zahl(1), -1), std::runtime_error);
}

TEST_F(RuntimeControllerWerte, DatesOfDateFieldsOnly)
{
    const OXADate gueltig = controller().getDate(id("HofDatum", 1));
    EXPECT_EQ(gueltig, OXADate(ptime(date(2021, 3, 15)), false, false));
    EXPECT_EQ(controller().getDate(id("HofDatum", 2)), OXADate::missingDate());
    EXPECT_EQ(controller().getDate(id("HofDatum", 3)), OXADate::withoutValue());
    EXPECT_EQ(controller().getDate(id("Teildatum", 1)), OXADate(ptime(date(2020, 5, 1)), false, false));
    // A period is no date, although its format derives from the date format.
    EXPECT_EQ(controller().getDate(id("Zeitraum", 1)), OXADate::withoutValue());
    // A field that is not a date field gives no value; only an instance that does not exist gives
    // a missing date.
    EXPECT_EQ(controller().getDate(id("Notiz", 1)), OXADate::withoutValue());
    EXPECT_TRUE(controller().getDate(id("HofDatum", 9)).isMissing());
    EXPECT_EQ(controller().getRangeDate(id("Zeitraum", 1), true).getTime(), ptime(date(2024, 1, 1)));
    EXPECT_EQ(controller().getRangeDate(id("Zeitraum", 1), false).getTime(), ptime(date(2024, 1, 10)));
    EXPECT_TRUE(controller().getRangeDate(id("Zeitraum", 5), true).isMissing());
    // The reverse holds as well: a plain date has no start or end to read.
    EXPECT_FALSE(controller().getRangeDate(id("HofDatum", 1), true).hasValue());
}

TEST_F(RuntimeControllerWerte, ParseDateInItsThreeForms)
{
    EXPECT_EQ(controller().parseDate("24.12.2021", "dd.MM.yyyy").getTime(), ptime(date(2021, 12, 24)));
    EXPECT_EQ(controller().parseDate("", "dd.MM.yyyy"), OXADate::withoutValue());
    const OXAString teil("00.02.2020", false, false);
    // The flag decides what the day 00 becomes: true takes the first day of the month, false the
    // last. February 2020 ends on the 29th, as it is a leap year.
    EXPECT_EQ(controller().parseDate(teil, true, "dd.MM.yyyy").getTime(), ptime(date(2020, 2, 1)));
    EXPECT_EQ(controller().parseDate(teil, false, "dd.MM.yyyy").getTime(), ptime(date(2020, 2, 29)));
    // Year 0000 is a missing date here too, in line with getDate.
    EXPECT_EQ(controller().parseDate(OXAString("01.01.0000", false, false), true, "dd.MM.yyyy"),
              OXADate::missingDate());
    EXPECT_TRUE(controller().parseDate(id("Notiz", 2), true, "dd.MM.yyyy").isEmpty());
    EXPECT_EQ(controller().parseDate(id("HofDatum", 1), true, "dd.MM.yyyy").getTime(), ptime(date(2021, 3, 15)));
}

TEST_F(RuntimeControllerWerte, DateFunctionsTakeNowFromTheContext)
{
    EXPECT_EQ(controller().today().getTime(), ptime(date(2026, 12, 1)));
    EXPECT_EQ(controller().currentTime().getTime(), kontext.now);
    // The reference date does not follow the context's time: it is in 2024 while now is in 2026.
    EXPECT_EQ(controller().referenceDate().getTime(), ptime(date(2024, 1, 1)));
    // A part of 0 is impossible here, unlike the day 00 in a text, which parseDate fills in.
    EXPECT_FALSE(controller().makeDate(zahl(0), zahl(5), zahl(2020)).hasValue());
    // Century and year are joined as 20 * 100 + 5 = 2005.
    EXPECT_EQ(controller().makeDateFromCentury(zahl(1), zahl(1), zahl(20), zahl(5)).getTime(), ptime(date(2005, 1, 1)));
    // The mark of a part decides the result: uncertain makes the date empty, missing makes it
    // missing, and an invalid number throws DivisionByZero.
    EXPECT_TRUE(controller().makeDate(zahl(1), zahl(1), zahl(2020, true)).isEmpty());
    EXPECT_EQ(controller().makeDate(zahl(1), OXARationalNumber::missingNumber(), zahl(2020)), OXADate::missingDate());
    EXPECT_THROW(controller().makeDate(zahl(1), OXARationalNumber::invalidNumber(), zahl(2020)), DivisionByZero);
    // Parts beyond int are impossible, not wrapped round to 2020 or overflowing the century.
    const OXARationalNumber riesig(RationalNumber("4294969316"), false, false, false, false);
    EXPECT_FALSE(controller().makeDate(zahl(1), zahl(1), riesig).hasValue());
    EXPECT_FALSE(controller().makeDate(riesig, zahl(1), zahl(2020)).hasValue());
    // The century itself fits into an int, but 21474837 * 100 = 2147483700 exceeds the largest
    // int, 2147483647.
    EXPECT_FALSE(controller().makeDateFromCentury(zahl(1), zahl(1), zahl(21474837), zahl(0)).hasValue());
    EXPECT_FALSE(controller().makeDateFromCentury(zahl(1), zahl(1), riesig, zahl(20)).hasValue());
    EXPECT_FALSE(controller().makeTime(riesig, zahl(0), zahl(0)).hasValue());
    const OXADate zeit = controller().makeTime(zahl(14), zahl(30), zahl(0));
    // Date and time of day put together again must give the context's now, 1 December 2026 at
    // 14:30.
    EXPECT_EQ(controller().combineDateTime(controller().today(), zeit).getTime(), kontext.now);
    EXPECT_EQ(controller().timeOfDay(controller().currentTime()).getTime(), zeit.getTime());
    EXPECT_EQ(controller().quarter(controller().today()).getValue(), RationalNumber(4));
    EXPECT_EQ(controller().daysBetween(controller().referenceDate(), controller().plusDays(controller().referenceDate(), zahl(3))).getValue(),
              RationalNumber(3));
}

TEST_F(RuntimeControllerWerte, ComparisonsAndPatterns)
{
    EXPECT_EQ(controller().compare(0, zahl(5), zahl(3)), 0);
    // The left number is 0 but may be larger, so the comparison with a sure 0 stays open.
    EXPECT_EQ(controller().compare(3, zahl(0, true), zahl(0)), 1);
    EXPECT_EQ(controller().compare(3, std::string("a"), OXAString::emptyString()), 2);
    EXPECT_EQ(controller().compare(1, OXAString("a", false, false), std::string("b")), 0);
    // An operator code that compare does not know throws instead of giving an answer.
    EXPECT_THROW(controller().compare(9, controller().today(), controller().today()), std::runtime_error);
    const OXAString lorvik = controller().getString(id("Notiz", 1));
    EXPECT_EQ(controller().matches(3, lorvik, "[A-Z][a-z]+"), 0);
    // Codes 3 and 12 answer the same pattern in opposite ways. An empty string is an exception: it
    // gives 2 under code 12 although it does not match, so empty fields are not reported.
    EXPECT_EQ(controller().matches(12, lorvik, "[A-Z][a-z]+"), 2);
    EXPECT_EQ(controller().matches(12, lorvik, "[0-9]+"), 0);
    EXPECT_EQ(controller().matches(12, OXAString::emptyString(), "[0-9]+"), 2);
}

TEST_F(RuntimeControllerWerte, PredefinedTypesAndSets)
{
    EXPECT_EQ(controller().isValidPredefined(state, einzeln("HofIban", 1), "IBAN"), 0);
    EXPECT_EQ(controller().isInvalidPredefined(state, einzeln("HofIban", 1), "IBAN"), 2);
    EXPECT_EQ(controller().isValidPredefined(state, einzeln("Notiz", 1), "IBAN"), 2);
    EXPECT_EQ(controller().isInvalidPredefined(state, einzeln("Notiz", 1), "IBAN"), 0);
    // For an empty field both tests answer 2, so neither can be replaced by the negation of the
    // other.
    EXPECT_EQ(controller().isValidPredefined(state, einzeln("Notiz", 2), "IBAN"), 2);
    EXPECT_EQ(controller().isInvalidPredefined(state, einzeln("Notiz", 2), "IBAN"), 2);

    wert("Betrag", {1, 4}, 1, "5");
    wert("Betrag", {1, 5}, 1, "4");
    EXPECT_EQ(controller().numberNotInSet(id("Betrag", 4), {zahl(3), zahl(5)}), 2);
    // The 4 is not found, but one uncertain member is enough to turn the sure 0 into 1.
    EXPECT_EQ(controller().numberNotInSet(id("Betrag", 5), {zahl(3), zahl(5, true)}), 1);
    EXPECT_EQ(controller().numberNotInSet(id("Betrag", 5), {zahl(3), zahl(5)}), 0);
    EXPECT_EQ(controller().numberNotInSet(id("Betrag", 2), {zahl(3)}), 2);
    EXPECT_EQ(controller().numberInSet(id("Betrag", 4), {zahl(3), zahl(5)}), 0);
    // The value equals the member, yet a member that carries a mark is no sure hit, and the answer
    // is 2.
    EXPECT_EQ(controller().numberInSet(id("Betrag", 4), {zahl(5, false, true)}), 2);
    EXPECT_EQ(controller().numberInSet(id("Betrag", 4), {OXARationalNumber(RationalNumber(5), false, false, false, true)}),
              2);
    // The empty amount is not treated as 0, otherwise it would be found in this set.
    EXPECT_EQ(controller().numberInSet(state, einzeln("Betrag", 2), {zahl(0)}), 2);

    const OXAString lorvik("Lorvik", false, false);
    EXPECT_EQ(controller().stringInSet(id("Notiz", 1), {lorvik}), 0);
    EXPECT_EQ(controller().stringInSet(id("Notiz", 2), {lorvik}), 2);
    EXPECT_EQ(controller().stringNotInSet(id("Notiz", 1), {lorvik}), 2);
    EXPECT_EQ(controller().stringNotInSet(id("Notiz", 3), {lorvik}), 0);
    // An empty string in the set has the effect of an uncertain number: not being found is then
    // only a 1.
    EXPECT_EQ(controller().stringNotInSet(id("Notiz", 3), {OXAString::emptyString(), lorvik}), 1);
}

TEST_F(RuntimeControllerWerte, EnumerationValuesOfACategory)
{
    // Static, because the description and the format of the field take pointers to these tables.
    // The first line of the text names the columns, and the others are rows.
    static const test::Tabellen tabellen(
        std::vector<std::pair<const char*, std::string>>{{"Orte", "Wert;Land\nSelm;DE\nBrakel;DE\nLienz;AT\n"}});
    // The list of columns ends with a null pointer.
    static const char* const land[] = {"Land", nullptr};
    static const TabellenEnumerationBeschreibung orte{"Kein Ort", "Orte", "Wert", land};
    // The field has to be known to the rules before the next line writes a value for it.
    regeln.feld({"/Hof/Ort", "Ort", {1, 20}, false, false, 3,
                 std::make_shared<FormatDefinitionString>(&orte, tabellen.get())});
    wert("Ort", {1, 1}, 1, "Brakel");
    const RuntimeController::Templates ort = {einzeln("Ort", 1)};
    const OXAString de("DE", false, false);
    // The value Brakel leads to its row in the table, whose Land is DE. AT belongs to Lienz only,
    // so the next line gives 2.
    EXPECT_EQ(controller().isEnumerationValue(state, ort, {de}), 0);
    EXPECT_EQ(controller().isEnumerationValue(state, ort, {OXAString("AT", false, false)}), 2);
    EXPECT_EQ(controller().isEnumerationValue(state, ort, {OXAString::emptyString()}), 2);
    // Row 2 of Ort was never written, so there is no value to look up.
    EXPECT_EQ(controller().isEnumerationValue(state, {einzeln("Ort", 2)}, {de}), 2);
    // Not an enumeration.
    EXPECT_EQ(controller().isEnumerationValue(state, {einzeln("Notiz", 1)}, {de}), 2);
}

} // namespace
} // namespace ravlinrules_52_0
