// How the marks of marked numbers travel through arithmetic, absolute value, reciprocal, rounding, minimum and
// maximum, and that comparisons look at the values alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "ValueTestSupport.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testing;
using Binaer = std::function<OXARationalNumber(const OXARationalNumber&, const OXARationalNumber&)>;

// Checks what arithmetic does to the marks a number carries besides its value: two directions in
// which it may still move, missing, and having no value. Tables pair operands with the expected
// value and directions, and the other marks are checked next to them. The directions can be worked
// out by moving an operand the way its mark allows and watching the result. Invalid numbers stand
// apart: arithmetic with them gives an invalid number without marks, and the comparisons tested
// here are false.
struct ZweiStellig {
    const char* name;
    Binaer op;
    OXARationalNumber a;
    OXARationalNumber b;
    const char* wert;
    Marks marks;
};

// The four operators are wrapped in lambdas, as an overloaded operator cannot be handed to
// std::function by name alone. This lets tables and loops treat them alike.
const Binaer plus = [](const OXARationalNumber& a, const OXARationalNumber& b) { return a + b; };
const Binaer minus = [](const OXARationalNumber& a, const OXARationalNumber& b) { return a - b; };
const Binaer mal = [](const OXARationalNumber& a, const OXARationalNumber& b) { return a * b; };
const Binaer durch = [](const OXARationalNumber& a, const OXARationalNumber& b) { return a / b; };

// The expected marks follow from moving one operand. A 0 that may be larger, times -3, could
// become 1 times -3, so the product may be smaller. -6 that may be smaller, divided by -2, could
// become -7 divided by -2, which is 3.5, so the quotient may be larger. Times an unmarked 0
// nothing can move and the direction disappears.
TEST(OXARationalNumberMarksTest, TwoOperandTable)
{
    // The divisor -2 that may be larger mirrors the case of 2 that may be smaller: it too can
    // reach zero or cross it, which leaves both directions open.
    const ZweiStellig faelle[] = {
        {"sum ORs each direction", plus, zahl("0", L), zahl("2", S), "2", LS},
        {"sum keeps one direction", plus, zahl("1", L), zahl("2"), "3", L},
        {"minus turns the subtrahend's larger into smaller", minus, zahl("5"), zahl("0", L), "5", S},
        {"minus turns the subtrahend's smaller into larger", minus, zahl("5"), zahl("1", S), "4", L},
        {"minus keeps the minuend's direction", minus, zahl("5", S), zahl("1"), "4", S},
        {"times positive keeps larger", mal, zahl("0", L), zahl("3"), "0", L},
        {"times negative turns larger into smaller", mal, zahl("0", L), zahl("-3"), "0", S},
        {"times zero drops the direction", mal, zahl("0", L), zahl("0"), "0", KEINE},
        {"positive times smaller", mal, zahl("2"), zahl("4", S), "8", S},
        {"negative times smaller is larger", mal, zahl("-2"), zahl("4", S), "-8", L},
        {"larger times larger", mal, zahl("0", L), zahl("0", L), "0", L},
        {"larger times smaller", mal, zahl("0", L), zahl("0", S), "0", S},
        {"smaller times smaller", mal, zahl("0", S), zahl("0", S), "0", L},
        {"divided by positive keeps direction", durch, zahl("4", L), zahl("2"), "2", L},
        {"divided by a larger divisor is smaller", durch, zahl("6"), zahl("2", L), "3", S},
        // A divisor that may be smaller may also reach zero or below: both directions.
        {"divided by a smaller divisor", durch, zahl("6"), zahl("2", S), "3", LS},
        {"divided by a negative larger divisor", durch, zahl("6"), zahl("-2", L), "-3", LS},
        {"divided by a negative divisor turns direction", durch, zahl("-6", S), zahl("-2"), "3", L},
    };
    for (const ZweiStellig& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const OXARationalNumber x = fall.op(fall.a, fall.b);
        // Comparing the fraction texts shows both numbers when a row fails.
        EXPECT_EQ(x.getValue().toBruchString(), RationalNumber(std::string(fall.wert)).toBruchString());
        EXPECT_EQ(marksOf(x), fall.marks);
        EXPECT_FALSE(x.isMissing());
        EXPECT_FALSE(x.getNoValue());
    }
}

TEST(OXARationalNumberMarksTest, MissingIsOredAndNoValueAnded)
{
    // Both values are nonzero so that division, too, takes its normal path and the marks are not
    // lost to an invalid result.
    const OXARationalNumber fehlt(RationalNumber(2), true, false, false, false);
    const OXARationalNumber ohneWert(RationalNumber(2), false, false, false, true);
    // One missing operand is enough to make the result missing, whereas both must be without a
    // value for the result to have none.
    for (const Binaer& op : {plus, minus, mal, durch}) {
        EXPECT_TRUE(op(fehlt, zahl("1")).isMissing());
        EXPECT_TRUE(op(zahl("1"), fehlt).isMissing());
        EXPECT_FALSE(op(zahl("1"), zahl("1")).isMissing());
        EXPECT_TRUE(op(ohneWert, ohneWert).getNoValue());
        EXPECT_FALSE(op(ohneWert, zahl("1")).getNoValue());
        EXPECT_FALSE(op(zahl("1"), ohneWert).getNoValue());
    }
}

TEST(OXARationalNumberMarksTest, InvalidOperandOrDivisorZeroGivesTheInvalidNumber)
{
    // The fraction 0/0 is the invalid number. It carries all marks here to show that none of them
    // gets through, nor do those of the valid partner.
    const OXARationalNumber ungueltigLeer(RationalNumber(0, 0), true, true, true, true);
    for (const Binaer& op : {plus, minus, mal, durch}) {
        for (const OXARationalNumber& x : {op(ungueltigLeer, zahl("1", L)), op(zahl("1", S), ungueltigLeer)}) {
            EXPECT_TRUE(x.getValue().istUngueltig());
            EXPECT_EQ(marksOf(x), KEINE);
            EXPECT_FALSE(x.isMissing());
            EXPECT_FALSE(x.getNoValue());
        }
    }
    // 0/100 is an ordinary zero and valid by itself; only dividing by it gives the invalid number,
    // which again drops the marks of both operands.
    const OXARationalNumber nullMarkiert(RationalNumber(0, 100), true, true, true, false);
    const OXARationalNumber siebenDurchNull = zahl("7", LS) / nullMarkiert;
    EXPECT_TRUE(siebenDurchNull.getValue().istUngueltig());
    EXPECT_EQ(marksOf(siebenDurchNull), KEINE);
    EXPECT_FALSE(siebenDurchNull.isMissing());
}

TEST(OXARationalNumberMarksTest, OverflowLeavesAnInvalidValue)
{
    const OXARationalNumber gross(RationalNumber(std::numeric_limits<std::int64_t>::max()), false, true, false,
                                  false);
    // Twice 9223372036854775807 does not fit into 64 bits. The sum has to become invalid and must
    // not wrap around to -2.
    const OXARationalNumber summe = gross + gross;
    EXPECT_TRUE(summe.getValue().istUngueltig());
    // An invalid result feeds on as the invalid number.
    EXPECT_EQ(marksOf(summe + zahl("1", S)), KEINE);
}

struct EinStellig {
    const char* name;
    // A plain function pointer with the exact signature, so that a row can write just abs and the
    // matching overload is chosen.
    OXARationalNumber (*op)(const OXARationalNumber&);
    OXARationalNumber x;
    const char* wert;
    Marks marks;
};

// Crossing zero is what opens both directions. -3 that may be larger could be -2 or 10, with the
// absolute values 2 and 10 on either side of 3. -3 that may be smaller only moves away from zero.
// For the reciprocal, 2 that may be smaller could be 1 or -1, giving 1 or -1 around 0.5, while 2
// that may be larger can only shrink it, as 3 gives one third.
TEST(OXARationalNumberMarksTest, AbsAndReciprocalTable)
{
    const EinStellig faelle[] = {
        {"abs of negative larger", abs, zahl("-3", L), "3", LS},
        {"abs of negative smaller", abs, zahl("-3", S), "3", L},
        {"abs of positive smaller", abs, zahl("3", S), "3", LS},
        {"abs of positive larger", abs, zahl("3", L), "3", L},
        {"abs of zero larger", abs, zahl("0", L), "0", L},
        {"abs of zero smaller", abs, zahl("0", S), "0", L},
        {"reciprocal of positive larger", reciprocal, zahl("2", L), "0.5", S},
        {"reciprocal of positive smaller", reciprocal, zahl("2", S), "0.5", LS},
        {"reciprocal of negative smaller", reciprocal, zahl("-2", S), "-0.5", L},
        {"reciprocal of negative larger", reciprocal, zahl("-2", L), "-0.5", LS},
    };
    for (const EinStellig& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const OXARationalNumber x = fall.op(fall.x);
        EXPECT_EQ(x.getValue().toBruchString(), RationalNumber(std::string(fall.wert)).toBruchString());
        EXPECT_EQ(marksOf(x), fall.marks);
    }
    // Missing and having no value pass through both functions unchanged; rounding, tested below,
    // keeps only the first of these.
    const OXARationalNumber markiert(RationalNumber(-4), true, false, false, true);
    EXPECT_TRUE(abs(markiert).isMissing());
    EXPECT_TRUE(abs(markiert).getNoValue());
    EXPECT_TRUE(reciprocal(markiert).isMissing());
    EXPECT_TRUE(reciprocal(markiert).getNoValue());
    EXPECT_TRUE(abs(OXARationalNumber::invalidNumber()).getValue().istUngueltig());
    // An invalid operand loses its direction here as in the operators.
    const OXARationalNumber ungueltigGroesser(RationalNumber(0, 0), false, true, false, false);
    EXPECT_TRUE(reciprocal(ungueltigGroesser).getValue().istUngueltig());
    EXPECT_EQ(marksOf(reciprocal(ungueltigGroesser)), KEINE);
}

TEST(OXARationalNumberMarksTest, RoundingKeepsDirectionsAndGivesAValue)
{
    // 2/3 becomes 0.67. The direction and the missing mark stay, but the rounded number counts as
    // having a value even though its operand had none.
    const OXARationalNumber zweiDrittel(RationalNumber(2, 3), true, true, false, true);
    const OXARationalNumber gerundet = roundHalfAway(zweiDrittel, 2);
    EXPECT_EQ(gerundet.getValue().toBruchString(), "67/100");
    EXPECT_EQ(marksOf(gerundet), L);
    EXPECT_TRUE(gerundet.isMissing());
    EXPECT_FALSE(gerundet.getNoValue());

    // Up and down follow the number line, not the distance from zero: -1.25 goes up to -1.2 and
    // down to -1.3. Half away from zero also gives -1.3.
    EXPECT_EQ(roundUp(zahl("-1.25"), 1).getValue().toBruchString(), "-6/5");
    EXPECT_EQ(roundDown(zahl("-1.25"), 1).getValue().toBruchString(), "-13/10");
    EXPECT_EQ(roundHalfAway(zahl("-1.25"), 1).getValue().toBruchString(), "-13/10");
    EXPECT_EQ(roundUp(zahl("1.21"), 1).getValue().toBruchString(), "13/10");
    EXPECT_EQ(roundDown(zahl("1.29", S), 1).getValue().toBruchString(), "6/5");
    EXPECT_EQ(marksOf(roundDown(zahl("1.29", S), 1)), S);

    EXPECT_TRUE(roundUp(OXARationalNumber::invalidNumber(), 2).getValue().istUngueltig());
    EXPECT_THROW(roundHalfAway(zahl("1"), -1), std::runtime_error);
    // The negative digit count throws even for an invalid number, which a permitted count lets
    // through as invalid. The count must therefore be checked before the value is.
    EXPECT_THROW(roundDown(OXARationalNumber::invalidNumber(), -1), std::runtime_error);
}

struct WahlFall {
    const char* name;
    // True selects maxNumber, false minNumber.
    bool maximum;
    OXARationalNumber a;
    OXARationalNumber b;
    const char* wert;
    Marks marks;
};

// The outer direction counts from either side: in the maximum of 5 and a 1 that may be larger, the
// 1 could grow past 5. The inner direction counts only from the chosen side, because lowering the
// 1 leaves 5 in place. On a tie the second operand is the chosen one, so swapping the operands can
// change the marks.
TEST(OXARationalNumberMarksTest, MinAndMaxTakeOneSidesInnerDirection)
{
    const WahlFall faelle[] = {
        {"max: tie takes the second's smaller", true, zahl("2"), zahl("2", S), "2", S},
        {"max: tie ignores the first's smaller", true, zahl("2", S), zahl("2"), "2", KEINE},
        {"max: larger from either side", true, zahl("5"), zahl("1", L), "5", L},
        {"max: smaller from the chosen side", true, zahl("5", S), zahl("1", S), "5", S},
        {"min: tie takes the second's larger", false, zahl("2"), zahl("2", L), "2", L},
        {"min: smaller from either side", false, zahl("1"), zahl("5", S), "1", S},
        {"min: larger from the chosen side only", false, zahl("1"), zahl("5", L), "1", KEINE},
    };
    for (const WahlFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const OXARationalNumber x = fall.maximum ? maxNumber(fall.a, fall.b) : minNumber(fall.a, fall.b);
        EXPECT_EQ(x.getValue().toBruchString(), RationalNumber(std::string(fall.wert)).toBruchString());
        EXPECT_EQ(marksOf(x), fall.marks);
    }
    // Missing and no value do not depend on the chosen side. The maximum 3 is missing because of
    // the 1 that was not taken, and the minimum 1 has a value because the 3 has one.
    const OXARationalNumber fehlt(RationalNumber(1), true, false, false, true);
    EXPECT_TRUE(maxNumber(fehlt, zahl("3")).isMissing());
    EXPECT_FALSE(minNumber(fehlt, zahl("3")).getNoValue());
    EXPECT_TRUE(maxNumber(OXARationalNumber::invalidNumber(), zahl("3")).getValue().istUngueltig());
    EXPECT_TRUE(minNumber(zahl("3"), OXARationalNumber::invalidNumber()).getValue().istUngueltig());
}

TEST(OXARationalNumberMarksTest, RelationsIgnoreTheMarks)
{
    // 2/4 equals 0.5 although the marks of the two differ.
    EXPECT_TRUE(zahl("0.5", L) == OXARationalNumber(RationalNumber(2, 4), true, false, true, true));
    EXPECT_TRUE(zahl("1", S) < zahl("2", L));
    EXPECT_TRUE(zahl("2") >= zahl("2", S));
    EXPECT_FALSE(zahl("2") != zahl("2", LS));
    // An invalid number is not equal to itself, and != with it is false as well. So the negation
    // of == must not be swapped for !=.
    const OXARationalNumber& ungueltig = OXARationalNumber::invalidNumber();
    EXPECT_FALSE(ungueltig == ungueltig);
    EXPECT_FALSE(ungueltig != zahl("1"));
    EXPECT_FALSE(ungueltig < zahl("1"));
    EXPECT_FALSE(zahl("1") > ungueltig);
}

} // namespace
} // namespace ravlinrules_52_0
