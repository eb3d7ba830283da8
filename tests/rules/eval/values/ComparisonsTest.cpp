// Three-valued comparisons of numbers, dates and texts by operator code: every code with plain, marked, missing,
// empty and invalid operands, and the texts of the errors for codes that generated code must not use.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "ValueTestSupport.h"
#include "rules/eval/values/Comparisons.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testing;
namespace Op = ComparisonOperator;
using boost::posix_time::ptime;

// Runs the comparison functions over operator codes and operands and checks a three-valued result:
// 0 when the comparison holds, 2 when it does not, and 1 when it holds but a mark on an operand
// qualifies it. Plain points in time and plain texts compare to true or false instead. The types
// differ in what is tested first, the marks or the code, and that order decides whether a bad code
// throws or just fails.
template <typename F>
std::string fehlertext(F aufruf)
{
    // Only runtime_error is caught; an exception of another type leaves the helper and fails the
    // test.
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // A text that no error carries, so that a call which does not throw shows up as a readable
    // mismatch.
    return "(nothing thrown)";
}

// One call of compareNumbers with its expected result; a and b are the left and right operand.
struct ZahlVergleich {
    unsigned op;
    OXARationalNumber a;
    OXARationalNumber b;
    ValidationResult erwartet;
};

// For the ordering, inequality and tolerance codes, L counts on the smaller operand and S on the
// larger. So 5 > 3 gives 1 with S on the 5 or L on the 3, but 0 with L on the 5 and S on the 3. A
// tolerance code holds when the difference exceeds the tolerance: 10 and 11 differ by exactly 1
// and give 2, while 10 and 11.5 give 0. Marks do not rescue a comparison that fails.
TEST(CompareNumbersTest, EveryCodeWithMarks)
{
    const ZahlVergleich faelle[] = {
        {Op::GLEICH, zahl("0", L), zahl("0"), 1},
        {Op::GLEICH, zahl("0"), zahl("0", S), 1},
        {Op::GLEICH, zahl("2"), zahl("2"), 0},
        {Op::GLEICH, zahl("1", LS), zahl("2"), 2},
        {Op::GROESSER, zahl("0", L), zahl("0"), 2},
        {Op::GROESSER, zahl("5"), zahl("3"), 0},
        {Op::GROESSER, zahl("5", S), zahl("3"), 1},
        {Op::GROESSER, zahl("5"), zahl("3", L), 1},
        {Op::GROESSER, zahl("5", L), zahl("3", S), 0},
        {Op::GROESSER_GLEICH, zahl("3"), zahl("3"), 0},
        {Op::GROESSER_GLEICH, zahl("3", S), zahl("3"), 1},
        {Op::GROESSER_GLEICH, zahl("2", L), zahl("3"), 2},
        {Op::KLEINER, zahl("3"), zahl("5"), 0},
        {Op::KLEINER, zahl("3", L), zahl("5"), 1},
        {Op::KLEINER, zahl("3"), zahl("5", S), 1},
        {Op::KLEINER, zahl("3", S), zahl("5", L), 0},
        {Op::KLEINER, zahl("5"), zahl("3"), 2},
        {Op::KLEINER_GLEICH, zahl("3"), zahl("3"), 0},
        {Op::KLEINER_GLEICH, zahl("3"), zahl("3", S), 1},
        {Op::UNGLEICH, zahl("3"), zahl("5", S), 1},
        {Op::UNGLEICH, zahl("3"), zahl("5"), 0},
        {Op::UNGLEICH, zahl("3", S), zahl("5", L), 0},
        {Op::UNGLEICH, zahl("5"), zahl("3", L), 1},
        {Op::UNGLEICH, zahl("5", S), zahl("3"), 1},
        {Op::UNGLEICH, zahl("5"), zahl("3", S), 0},
        {Op::UNGLEICH, zahl("3", LS), zahl("3"), 2},
        {Op::TOLERANZ_1, zahl("10"), zahl("11"), 2},
        {Op::TOLERANZ_1, zahl("10"), zahl("11.5"), 0},
        {Op::TOLERANZ_1, zahl("10", L), zahl("11.5"), 1},
        {Op::TOLERANZ_1, zahl("12"), zahl("10", L), 1},
        {Op::TOLERANZ_2, zahl("1"), zahl("3"), 2},
        {Op::TOLERANZ_2, zahl("4"), zahl("1"), 0},
        {Op::TOLERANZ_5, zahl("0"), zahl("-6"), 0},
        {Op::TOLERANZ_5, zahl("0"), zahl("-5"), 2},
        {Op::TOLERANZ_10, zahl("0"), zahl("10"), 2},
        {Op::TOLERANZ_10, zahl("0"), zahl("10.01"), 0},
        {Op::TOLERANZ_10, zahl("0", S), zahl("10.01", L), 0},
    };
    for (const ZahlVergleich& fall : faelle) {
        SCOPED_TRACE(::testing::Message() << "op " << fall.op << ": " << fall.a.getValue().toBruchString() << " "
                                          << marksOf(fall.a) << ", " << fall.b.getValue().toBruchString() << " "
                                          << marksOf(fall.b));
        EXPECT_EQ(compareNumbers(fall.op, fall.a, fall.b), fall.erwartet);
    }
}

TEST(CompareNumbersTest, MissingAndInvalidOperandsNeverHold)
{
    // The operand carries the value 1 beside its missing mark, so a comparison that looked at the
    // value could hold, for instance 1 against 2 with the inequality code.
    const OXARationalNumber fehlt(RationalNumber(1), true, false, false, false);
    // The codes 6, 7 and 12 throw for plain numbers, as tested below. Here they give 2, so the
    // operands are tested before the code.
    for (const unsigned op : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 11u, 12u, 99u}) {
        SCOPED_TRACE(op);
        EXPECT_EQ(compareNumbers(op, fehlt, zahl("2")), 2);
        EXPECT_EQ(compareNumbers(op, zahl("1"), OXARationalNumber::missingNumber()), 2);
        EXPECT_EQ(compareNumbers(op, OXARationalNumber::invalidNumber(), zahl("2")), 2);
        EXPECT_EQ(compareNumbers(op, zahl("1"), OXARationalNumber::invalidNumber()), 2);
    }
}

// The difference of the two is 2^64 - 2, which does not fit into 64 signed bits. The tolerance
// code then gives 2, as if the numbers were close, while the inequality code still tells them
// apart.
TEST(CompareNumbersTest, OverflowingDifferenceDoesNotExceedTheTolerance)
{
    const OXARationalNumber gross(RationalNumber(std::numeric_limits<std::int64_t>::max()), false, false, false,
                                  false);
    const OXARationalNumber klein(RationalNumber(-std::numeric_limits<std::int64_t>::max()), false, false, false,
                                  false);
    EXPECT_EQ(compareNumbers(Op::TOLERANZ_10, gross, klein), 2);
    EXPECT_EQ(compareNumbers(Op::UNGLEICH, gross, klein), 0);
}

TEST(CompareNumbersTest, UnknownCodesThrowWithoutLineFeed)
{
    // The largest code lies above the range of a signed 32-bit integer, so it also shows that the
    // code is printed unsigned.
    for (const unsigned op : {6u, 7u, 12u, 4000000000u}) {
        EXPECT_EQ(fehlertext([op] { compareNumbers(op, zahl("1"), zahl("2")); }),
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op) + ">");
    }
}

TEST(CompareDatesTest, CodesOnPointsInTime)
{
    const ptime frueh = zeit(1, 1, 2024);
    // One second later on the same day: the time of day takes part in the comparison.
    const ptime spaet = zeit(1, 1, 2024, 0, 0, 1);
    struct Fall {
        unsigned op;
        // Expected results for the earlier time against the later, for equal times, and for the
        // later against the earlier.
        bool frueherSpaeter;
        bool gleich;
        bool spaeterFrueher;
    };
    const Fall faelle[] = {
        {Op::GROESSER, false, false, true},       {Op::UNGLEICH, true, false, true},
        {Op::KLEINER, true, false, false},        {Op::GLEICH, false, true, false},
        {Op::GROESSER_GLEICH, false, true, true}, {Op::KLEINER_GLEICH, true, true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.op);
        EXPECT_EQ(compareDates(fall.op, frueh, spaet), fall.frueherSpaeter);
        EXPECT_EQ(compareDates(fall.op, frueh, frueh), fall.gleich);
        EXPECT_EQ(compareDates(fall.op, spaet, frueh), fall.spaeterFrueher);
        // A special time makes every code false, even inequality, and even "less than" against
        // positive infinity.
        EXPECT_FALSE(compareDates(fall.op, ptime(boost::posix_time::not_a_date_time), frueh));
        EXPECT_FALSE(compareDates(fall.op, frueh, ptime(boost::posix_time::pos_infin)));
    }
}

// Tolerance codes such as 8, 9 and 11 are as unknown to dates as 6 and 12. The message ends with a
// line feed, unlike that of compareNumbers. A special time is noticed before the code, so such a
// call returns false instead of throwing.
TEST(CompareDatesTest, UnknownCodesThrowWithLineFeedUnlessATimeIsSpecial)
{
    const ptime t = zeit(1, 1, 2024);
    for (const unsigned op : {6u, 8u, 9u, 11u, 12u}) {
        EXPECT_EQ(fehlertext([&] { compareDates(op, t, t); }),
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op) + ">\n");
        EXPECT_FALSE(compareDates(op, ptime(boost::posix_time::not_a_date_time), t));
    }
}

TEST(CompareDateValuesTest, MarksDecideAfterTheComparison)
{
    const OXADate tag = datum(5, 5, 2024);
    // Both dates keep the time of tag, so the comparison itself succeeds and only the marks make
    // the difference: the empty mark turns 0 into 1, the missing mark turns it into 2.
    const OXADate leerMitWert(tag.getTime(), true, false);
    const OXADate fehltMitWert(tag.getTime(), false, true);
    EXPECT_EQ(compareDateValues(Op::GLEICH, tag, tag), 0);
    EXPECT_EQ(compareDateValues(Op::UNGLEICH, tag, tag), 2);
    EXPECT_EQ(compareDateValues(Op::GLEICH, tag, leerMitWert), 1);
    // The times are equal, so inequality fails, and the empty mark does not soften the 2 to a 1.
    EXPECT_EQ(compareDateValues(Op::UNGLEICH, tag, leerMitWert), 2);
    EXPECT_EQ(compareDateValues(Op::GLEICH, fehltMitWert, tag), 2);
    EXPECT_EQ(compareDateValues(Op::GLEICH, OXADate::emptyDate(), tag), 2);
    EXPECT_EQ(compareDateValues(Op::KLEINER, tag, OXADate::missingDate()), 2);
}

// Unlike with numbers and texts, marks on the operands do not keep a bad code from throwing.
TEST(CompareDateValuesTest, UnknownCodeThrowsEvenForMissingDates)
{
    EXPECT_EQ(fehlertext([] { compareDateValues(9, OXADate::missingDate(), OXADate::missingDate()); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <9>\n");
    EXPECT_EQ(fehlertext([] { compareDateValues(6, OXADate::emptyDate(), datum(1, 1, 2024)); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n");
}

TEST(CompareStringsTest, EqualityCodesAndEmptyTexts)
{
    EXPECT_TRUE(compareStrings(Op::GLEICH, "Tamsel", "Tamsel"));
    EXPECT_FALSE(compareStrings(Op::GLEICH, "Tamsel", "tamsel"));
    EXPECT_TRUE(compareStrings(Op::UNGLEICH, "Tamsel", "tamsel"));
    EXPECT_FALSE(compareStrings(Op::UNGLEICH, "x", "x"));
    // An empty text fails before the code is looked at: 0, 6 and 9 throw for two filled texts in
    // the next test, but return false here.
    for (const unsigned op : {0u, 1u, 3u, 6u, 9u, 99u}) {
        EXPECT_FALSE(compareStrings(op, "", "x"));
        EXPECT_FALSE(compareStrings(op, "x", ""));
    }
}

// Forbidden codes fall into three groups with a text each: ordering codes, tolerance codes and
// unknown ones. Only the text for unknown codes ends with a line feed.
TEST(CompareStringsTest, ErrorTextsPerCode)
{
    const std::string nurGleichheit =
        "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.";
    const std::string toleranz = "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern";
    for (const unsigned op : {0u, 2u, 4u, 5u}) {
        EXPECT_EQ(fehlertext([op] { compareStrings(op, "a", "b"); }), nurGleichheit);
    }
    for (const unsigned op : {8u, 9u, 10u, 11u}) {
        EXPECT_EQ(fehlertext([op] { compareStrings(op, "a", "b"); }), toleranz);
    }
    for (const unsigned op : {6u, 7u, 12u}) {
        EXPECT_EQ(fehlertext([op] { compareStrings(op, "a", "b"); }),
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op) + ">\n");
    }
}

TEST(CompareStringValuesTest, MarkedOperandsFailBeforeTheComparison)
{
    // All three hold the same text, so a 2 for equality can come only from a mark. Here the empty
    // mark leads to 2 as well, whereas a date with that mark gives 1.
    const OXAString ort("Brenn", false, false);
    const OXAString leer("Brenn", true, false);
    const OXAString fehlt("Brenn", false, true);
    EXPECT_EQ(compareStringValues(Op::GLEICH, ort, ort), 0);
    // Either side may be a plain std::string, which carries no marks.
    EXPECT_EQ(compareStringValues(Op::GLEICH, ort, std::string("Brenn")), 0);
    EXPECT_EQ(compareStringValues(Op::GLEICH, std::string("Brenn"), ort), 0);
    EXPECT_EQ(compareStringValues(Op::GLEICH, std::string("Brenn"), std::string("Brenn")), 0);
    EXPECT_EQ(compareStringValues(Op::UNGLEICH, ort, std::string("Brenn")), 2);
    EXPECT_EQ(compareStringValues(Op::GLEICH, leer, ort), 2);
    EXPECT_EQ(compareStringValues(Op::GLEICH, ort, fehlt), 2);
    EXPECT_EQ(compareStringValues(Op::GLEICH, fehlt, std::string("Brenn")), 2);
    EXPECT_EQ(compareStringValues(Op::GLEICH, std::string("Brenn"), leer), 2);
    // The empty text counts as a failed comparison even for inequality, as in compareStrings.
    EXPECT_EQ(compareStringValues(Op::UNGLEICH, std::string(""), std::string("x")), 2);
    // Flags are tested first: a forbidden code with a marked operand does not throw.
    EXPECT_EQ(compareStringValues(Op::GROESSER, leer, ort), 2);
    EXPECT_THROW(compareStringValues(Op::GROESSER, ort, ort), std::runtime_error);
}

} // namespace
} // namespace ravlinrules_52_0
