// The value types' constants, their marks, numbers made from field texts, text concatenation and the order,
// minimum and maximum of dates.
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/eval/values/OXAString.h"
#include "tests/rules/eval/TestFormate.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testing;
using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;

TEST(OXAValueConstantsTest, MarksAsTheirNamesSay)
{
    // A date without a value is neither empty nor missing. hasValue() being false therefore says
    // nothing about the marks, and code has to ask for each of them separately.
    EXPECT_FALSE(OXADate::withoutValue().hasValue());
    EXPECT_FALSE(OXADate::withoutValue().isEmpty());
    EXPECT_FALSE(OXADate::withoutValue().isMissing());
    EXPECT_TRUE(OXADate::emptyDate().isEmpty());
    EXPECT_FALSE(OXADate::emptyDate().isMissing());
    EXPECT_TRUE(OXADate::missingDate().isMissing());
    EXPECT_FALSE(OXADate::missingDate().isEmpty());

    EXPECT_TRUE(OXAString::emptyString().isEmpty());
    EXPECT_FALSE(OXAString::emptyString().hasValue());
    EXPECT_TRUE(OXAString::missingString().isMissing());

    EXPECT_EQ(OXARationalNumber::zero().getZaehler(), 0);
    EXPECT_EQ(OXARationalNumber::zero().getNenner(), 1);
    // The missing number still reports hasValue() as true, unlike the empty number below. A caller
    // that checks only hasValue() would take it for an ordinary amount, so isMissing() has to be
    // asked as well.
    const OXARationalNumber& fehlt = OXARationalNumber::missingNumber();
    EXPECT_TRUE(fehlt.isMissing());
    EXPECT_FALSE(fehlt.isEmpty());
    EXPECT_TRUE(fehlt.hasValue());
    const OXARationalNumber& leer = OXARationalNumber::emptyNumber();
    EXPECT_EQ(marksOf(leer), LS);
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_FALSE(leer.hasValue());
    const OXARationalNumber& ungueltig = OXARationalNumber::invalidNumber();
    EXPECT_TRUE(ungueltig.getValue().istUngueltig());
    // The invalid constant is recognised by its denominator 0 and istUngueltig(). It carries no
    // marks, so neither isEmpty() nor isMissing() can stand in for the validity check.
    EXPECT_EQ(ungueltig.getValue().getNenner(), 0);
    EXPECT_EQ(marksOf(ungueltig), KEINE);
    EXPECT_FALSE(ungueltig.isMissing());
}

// For strings hasValue() looks at the text and ignores both marks: "Velmor" has a value although
// it is marked empty and missing, while "" has none although it is unmarked.
TEST(OXAValueConstantsTest, StringHasValueByTextAlone)
{
    EXPECT_TRUE(OXAString("Velmor", true, true).hasValue());
    EXPECT_FALSE(OXAString("", false, false).hasValue());
        // An infinite time is not a value either, even with both marks off.
        EXPECT_FALSE(OXADate(ptime(boost::posix_time::pos_infin), false, false).hasValue());
}

struct FeldZahlFall {
    const char* name;
    OXAString text;
    // Used directly as an index into the formate array of the test below, so these numbers and the
    // order of that array must change together.
    int format;  // 0 none, 1 number with sign, 2 number without sign, 3 text format
    const char* wert;
    bool missing;
    Marks marks;
    // Expected getNoValue(). It is separate from the empty mark: the row with text "3" marked
    // empty expects false, the row with an unmarked "" expects true.
    bool noValue;
};

TEST(OXARationalNumberFromFieldTest, MarksFollowTheTextAndTheFormat)
{
    const auto mitVorzeichen = betragFormat(true);
    const auto ohneVorzeichen = betragFormat(false);
    const auto text = textFormat();
    // Holds raw pointers into the three format objects above, which must stay in scope for the
    // whole loop. Slot 0 is null on purpose: the constructor must accept a field that has no
    // format.
    const IFormatDefinition* formate[] = {nullptr, mitVorzeichen.get(), ohneVorzeichen.get(), text.get()};
    // The format matters only once the text is marked empty: the same empty string ends with
    // different marks under format 1 and format 2. The last row shows the mark beating the text,
    // since "3" marked empty yields the number 0.
    const FeldZahlFall faelle[] = {
        {"text without marks", OXAString("", false, false), 1, "0", false, KEINE, true},
        {"empty, sign allowed", OXAString::emptyString(), 1, "0", false, LS, true},
        {"empty, no sign", OXAString::emptyString(), 2, "0", false, L, true},
        {"empty, text format", OXAString::emptyString(), 3, "0", false, LS, true},
        {"empty, no format", OXAString::emptyString(), 0, "0", false, LS, true},
        {"missing", OXAString::missingString(), 1, "0", true, KEINE, true},
        {"amount", OXAString("12,50", false, false), 2, "12.5", false, KEINE, false},
        {"negative", OXAString("-3", false, false), 1, "-3", false, KEINE, false},
        {"text marked empty counts as 0", OXAString("3", true, false), 2, "0", false, L, false},
    };
    for (const FeldZahlFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const OXARationalNumber x(fall.text, formate[fall.format]);
        // The expected text goes through the decimal constructor, so "12.5" and the field text
        // "12,50" both become 25/2. An invalid result could not slip through, because invalid
        // numbers compare false with everything.
        EXPECT_TRUE(x.getValue() == RationalNumber(std::string(fall.wert)));
        EXPECT_EQ(x.isMissing(), fall.missing);
        EXPECT_EQ(marksOf(x), fall.marks);
        EXPECT_EQ(x.getNoValue(), fall.noValue);
    }
}

TEST(OXARationalNumberFromFieldTest, TextConstructorReadsDecimalsWithoutMarks)
{
    // The first separator starts the decimals and the later comma is skipped, so "1.234,5" is
    // 12345/10000, reduced by 5 to 2469/2000. It is not read as one thousand two hundred
    // thirty-four and a half.
    const OXARationalNumber x(std::string("1.234,5"));
    EXPECT_EQ(x.getValue().toBruchString(), "2469/2000");
    EXPECT_EQ(marksOf(x), KEINE);
    EXPECT_FALSE(x.isMissing());
    EXPECT_TRUE(x.hasValue());
}

// The two marks combine in opposite ways: the result is empty only if both sides are empty, but
// missing as soon as one side is.
TEST(OXAStringTest, ConcatCombinesMarks)
{
    const OXAString leer("", true, false);
    const OXAString fehlt("", false, true);
    const OXAString ort("Lorvik", false, false);

    EXPECT_EQ(concat(ort, OXAString(" Nord", false, false)).getText(), "Lorvik Nord");
    EXPECT_TRUE(concat(leer, OXAString("", true, false)).isEmpty());
    EXPECT_FALSE(concat(leer, ort).isEmpty());
    EXPECT_TRUE(concat(ort, fehlt).isMissing());
    EXPECT_TRUE(concat(fehlt, ort).isMissing());

    // A plain std::string has no marks of its own. Appending an empty one keeps the empty mark of
    // the left side, appending "x" clears it, and a missing left side stays missing whatever is
    // appended.
    EXPECT_TRUE(concat(leer, std::string()).isEmpty());
    EXPECT_FALSE(concat(leer, std::string("x")).isEmpty());
    EXPECT_TRUE(concat(fehlt, std::string("x")).isMissing());
    EXPECT_EQ(concat(ort, std::string("-Ost")).getText(), "Lorvik-Ost");
}

TEST(OXAStringTest, EqualityAndOrderByTextAlone)
{
    // Marks play no part in equality, so two strings with opposite marks are equal. Code that must
    // tell them apart has to compare the marks itself.
    EXPECT_TRUE(OXAString("Brenn", true, false) == OXAString("Brenn", false, true));
    // The comparison is case-sensitive: 'B' comes before 'b' in the character code.
    EXPECT_TRUE(OXAString("Brenn", false, false) < OXAString("brenn", false, false));
    EXPECT_FALSE(OXAString("b", false, false) < OXAString("b", true, true));
}

// At equal times the empty mark is compared first and the missing mark second, with an unset mark
// before a set one. That gives unmarked < missing < empty.
TEST(OXADateTest, OrderByTimeThenEmptyThenMissing)
{
    const ptime t = zeit(1, 6, 2024);
    const OXADate ohne(t, false, false);
    const OXADate leer(t, true, false);
    const OXADate fehlt(t, false, true);
    EXPECT_TRUE(ohne < leer);
    EXPECT_FALSE(leer < ohne);
    EXPECT_TRUE(ohne < fehlt);
    EXPECT_TRUE(fehlt < leer);
    // The marks only break ties. A later time wins even against a date marked empty.
    EXPECT_TRUE(leer < datum(2, 6, 2024));
    EXPECT_FALSE(ohne < ohne);
    EXPECT_TRUE(ohne == OXADate(t, false, false));
    // Unlike strings, dates with the same time but different marks are not equal.
    EXPECT_FALSE(ohne == leer);
    EXPECT_TRUE(OXADate::emptyDate() == OXADate(ptime(not_a_date_time), true, false));
}

// One pair of dates with the expected times of minDate and maxDate. There is a single pair of
// expected marks because both functions must combine the marks in the same way.
struct DatumWahlFall {
    const char* name;
    OXADate a;
    OXADate b;
    ptime minZeit;
    ptime maxZeit;
    bool empty;
    bool missing;
};

TEST(OXADateTest, MinAndMaxCombineMarks)
{
    const OXADate frueh = datum(3, 1, 2024);
    const OXADate spaet = datum(9, 1, 2024);
    // Has a real time and the empty mark at once, which shows that the mark survives in the
    // minimum even when the other, unmarked date supplies the time.
    const OXADate spaetLeer(zeit(9, 1, 2024), true, false);
    const ptime ohne(not_a_date_time);
    // A side without a value is passed over, so both results take the time of the other side. A
    // missing side instead removes the time altogether. The first row passes the later date first,
    // so returning the arguments in their given order would fail.
    const DatumWahlFall faelle[] = {
        {"both with value", spaet, frueh, frueh.getTime(), spaet.getTime(), false, false},
        {"empty side kept", frueh, spaetLeer, frueh.getTime(), spaet.getTime(), true, false},
        {"one without value", OXADate::emptyDate(), frueh, frueh.getTime(), frueh.getTime(), true, false},
        {"neither has value", OXADate::withoutValue(), OXADate::emptyDate(), ohne, ohne, true, false},
        {"missing wins", frueh, OXADate::missingDate(), ohne, ohne, false, true},
    };
    for (const DatumWahlFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const OXADate kleiner = minDate(fall.a, fall.b);
        const OXADate groesser = maxDate(fall.a, fall.b);
        EXPECT_EQ(kleiner.getTime().is_not_a_date_time(), fall.minZeit.is_not_a_date_time());
        // Exact times are compared only where the row expects a real one. The rows without a time
        // are covered by the check above.
        if (!fall.minZeit.is_special()) {
            EXPECT_EQ(kleiner.getTime(), fall.minZeit);
            EXPECT_EQ(groesser.getTime(), fall.maxZeit);
        }
        EXPECT_EQ(kleiner.isEmpty(), fall.empty);
        EXPECT_EQ(groesser.isEmpty(), fall.empty);
        EXPECT_EQ(kleiner.isMissing(), fall.missing);
        EXPECT_EQ(groesser.isMissing(), fall.missing);
    }
}

} // namespace
} // namespace ravlinrules_52_0
