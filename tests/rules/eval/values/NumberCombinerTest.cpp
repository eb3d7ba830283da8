// The number combiners fed directly: folding, the skip rule for zeros of empty or missing instances, undetermined
// instances and the direction marks of the result.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ValueTestSupport.h"
#include "rules/eval/values/NumberCombiner.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testing;
using NumberCombiner::FirstValueCombinerNumber;
using NumberCombiner::MaxWertCombiner;
using NumberCombiner::MinWertCombiner;
using NumberCombiner::SummeCombiner;
using Zahlcombiner = NumberCombiner::NumberCombiner;

// Feeds the sum, maximum, minimum and first-value combiners number by number and checks the value
// and marks that result returns. Instances go in through add, usually by way of fuettere, and
// result may be read repeatedly and even between later changes. The recurring question is what a
// skipped empty zero leaves behind: it does not change the value, but it can add a direction in
// which the result may still move. The two constants stand for such empty instances with different
// direction marks.
const OXARationalNumber leeresFeldMitVorzeichen = zahl("0", LS);
const OXARationalNumber leeresFeldOhneVorzeichen = zahl("0", L);

// Always passes true as the skip argument, so marked zeros are left out of the fold. Tests that
// need the other setting call add themselves.
void fuettere(Zahlcombiner& combiner, const std::vector<OXARationalNumber>& werte,
              const IFormatDefinition* format)
{
    for (const OXARationalNumber& wert : werte) {
        combiner.add(wert, format, true);
    }
}

TEST(NumberCombinerTest, SumSkipsEmptyInstancesAndFollowsTheSignPermission)
{
    // The skipped instance has the same marks in both rounds; only the format changes. 5 and 7
    // give 12, which may be larger either way, but may be smaller only if the format permits a
    // sign. The lower direction thus comes from the format and not from the instance.
    for (const bool vorzeichen : {true, false}) {
        SCOPED_TRACE(vorzeichen);
        const auto format = betragFormat(vorzeichen);
        SummeCombiner summe;
        fuettere(summe, {zahl("5"), leeresFeldOhneVorzeichen, zahl("7")}, format.get());
        const OXARationalNumber ergebnis = summe.result(false);
        EXPECT_TRUE(ergebnis.getValue() == RationalNumber(12));
        EXPECT_TRUE(ergebnis.getMayBeLarger());
        EXPECT_EQ(ergebnis.getMayBeSmaller(), vorzeichen);
        EXPECT_FALSE(ergebnis.isMissing());
    }
    // Without a format a sign counts as permitted, so the smaller direction is set.
    SummeCombiner ohneFormat;
    ohneFormat.setUndetermined(nullptr);
    EXPECT_TRUE(ohneFormat.result(false).getMayBeSmaller());
}

TEST(NumberCombinerTest, WithoutUndeterminedInstancesTheFoldItselfComesBack)
{
    SummeCombiner summe;
    // The last flag says that the number has no value. A sum keeps it only if both sides have it,
    // hence the importance of the starting 0 for this result.
    const OXARationalNumber ohneWert(RationalNumber(2), false, false, false, true);
    fuettere(summe, {ohneWert, ohneWert}, nullptr);
    const OXARationalNumber ergebnis = summe.result(false);
    EXPECT_TRUE(ergebnis.getValue() == RationalNumber(4));
    // The fold starts from a 0 that has a value.
    EXPECT_FALSE(ergebnis.getNoValue());
    EXPECT_EQ(marksOf(ergebnis), KEINE);

    // A marked value that is not zero is folded with its marks.
    SummeCombiner markiert;
    // The marked 3 is not skipped, since the rule applies to zeros only. Its own mark passes into
    // the 4, and no second direction is added.
    fuettere(markiert, {zahl("3", S), zahl("1")}, nullptr);
    EXPECT_TRUE(markiert.result(false).getValue() == RationalNumber(4));
    EXPECT_EQ(marksOf(markiert.result(false)), S);
}

TEST(NumberCombinerTest, SkipRuleNeedsZeroAMarkAndTheSkipArgument)
{
    // The missing mark also qualifies a zero for skipping, although no direction is set.
    const OXARationalNumber fehltNull(RationalNumber(0), true, false, false, false);
    MaxWertCombiner uebersprungen;
    uebersprungen.add(fehltNull, nullptr, true);
    EXPECT_EQ(marksOf(uebersprungen.result(false)), LS);  // nothing folded yet

    MaxWertCombiner ohneSkip;
    // The same zero with skipping off is folded, and its missing mark reaches the result.
    ohneSkip.add(fehltNull, nullptr, false);
    EXPECT_TRUE(ohneSkip.result(false).isMissing());

    MaxWertCombiner markiertNichtNull;
    markiertNichtNull.add(zahl("-2", L), nullptr, true);
    EXPECT_TRUE(markiertNichtNull.result(false).getValue() == RationalNumber(-2));
    EXPECT_EQ(marksOf(markiertNichtNull.result(false)), L);

    // A zero without marks is a real value. Were it skipped, the maximum would be -4 and not 0.
    MaxWertCombiner unmarkierteNull;
    unmarkierteNull.add(zahl("0"), nullptr, true);
    unmarkierteNull.add(zahl("-4"), nullptr, true);
    EXPECT_TRUE(unmarkierteNull.result(false).getValue() == RationalNumber(0));
    EXPECT_EQ(marksOf(unmarkierteNull.result(false)), KEINE);
}

struct ExtremFall {
    const char* name;
    std::vector<OXARationalNumber> werte;
    const char* wert;
    Marks marks;
};

// The first value is taken as it is. A fold starting at 0 would turn the maximum of -5, -2 and -9
// into 0. With nothing fed the result is a plain 0; with only skipped instances it is 0 open in
// both directions. Once a value is there, a skipped instance opens only the outer direction:
// upwards for the maximum, downwards for the minimum.
TEST(NumberCombinerTest, MaximumAndMinimum)
{
    const ExtremFall maxFaelle[] = {
        {"nothing", {}, "0", KEINE},
        {"only empty instances", {leeresFeldMitVorzeichen, leeresFeldMitVorzeichen}, "0", LS},
        {"negative values, first taken as it is", {zahl("-5"), zahl("-2"), zahl("-9")}, "-2", KEINE},
        {"an empty instance may raise the maximum", {zahl("-5"), leeresFeldMitVorzeichen, zahl("-3")}, "-3", L},
    };
    for (const ExtremFall& fall : maxFaelle) {
        SCOPED_TRACE(fall.name);
        MaxWertCombiner combiner;
        fuettere(combiner, fall.werte, nullptr);
        EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(std::string(fall.wert)));
        EXPECT_EQ(marksOf(combiner.result(false)), fall.marks);
    }
    const ExtremFall minFaelle[] = {
        {"nothing", {}, "0", KEINE},
        {"positive values", {zahl("5"), zahl("2"), zahl("9")}, "2", KEINE},
        {"an empty instance may lower the minimum", {zahl("5"), leeresFeldMitVorzeichen, zahl("3")}, "3", S},
    };
    for (const ExtremFall& fall : minFaelle) {
        SCOPED_TRACE(fall.name);
        MinWertCombiner combiner;
        fuettere(combiner, fall.werte, nullptr);
        EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(std::string(fall.wert)));
        EXPECT_EQ(marksOf(combiner.result(false)), fall.marks);
    }
}

// The position of the skipped instance matters. Before the 4 it leaves the result possibly
// smaller, after the 4 it changes nothing, and the later 9 is ignored. If no value ever follows,
// both directions stay open.
TEST(NumberCombinerTest, FirstValueRecordsPendingLoweringOnlyBeforeTheFirstValue)
{
    FirstValueCombinerNumber leerDannVier;
    fuettere(leerDannVier, {leeresFeldMitVorzeichen, zahl("4"), zahl("9")}, nullptr);
    EXPECT_TRUE(leerDannVier.result(false).getValue() == RationalNumber(4));
    EXPECT_EQ(marksOf(leerDannVier.result(false)), S);

    FirstValueCombinerNumber vierDannLeer;
    fuettere(vierDannLeer, {zahl("4"), leeresFeldMitVorzeichen}, nullptr);
    EXPECT_TRUE(vierDannLeer.result(false).getValue() == RationalNumber(4));
    EXPECT_EQ(marksOf(vierDannLeer.result(false)), KEINE);

    FirstValueCombinerNumber nurLeer;
    fuettere(nurLeer, {leeresFeldMitVorzeichen, leeresFeldMitVorzeichen}, nullptr);
    EXPECT_TRUE(nurLeer.result(false).getValue() == RationalNumber(0));
    EXPECT_EQ(marksOf(nurLeer.result(false)), LS);
}

TEST(NumberCombinerTest, ForcedResultSetsBothDirectionsAndDropsMissingAndNoValue)
{
    SummeCombiner summe;
    // The value 3 keeps this instance out of the skip rule despite its missing mark, so it is
    // folded even though add is called with skipping on.
    const OXARationalNumber fehltOhneWert(RationalNumber(3), true, false, false, true);
    summe.add(fehltOhneWert, nullptr, true);
    EXPECT_TRUE(summe.result(false).isMissing());
    // Forcing affects only this one reading of the result: the value 3 stays, both directions are
    // set and the missing mark goes. The fold itself is kept for the calls below.
    const OXARationalNumber erzwungen = summe.result(true);
    EXPECT_TRUE(erzwungen.getValue() == RationalNumber(3));
    EXPECT_EQ(marksOf(erzwungen), LS);
    EXPECT_FALSE(erzwungen.isMissing());
    EXPECT_FALSE(erzwungen.getNoValue());

    // Undetermined, too, recomputes the result without missing.
    summe.setUndetermined(nullptr);
    EXPECT_FALSE(summe.result(false).isMissing());
    EXPECT_EQ(marksOf(summe.result(false)), LS);
}

TEST(NumberCombinerTest, MissingResultIsTheMissingNumber)
{
    // Called through the base class on a combiner that was fed nothing. The answer is marked
    // missing with no direction, unlike the 0 open in both directions that skipped instances give.
    std::unique_ptr<Zahlcombiner> combiner = std::make_unique<MinWertCombiner>();
    const OXARationalNumber fehlt = combiner->missingResult();
    EXPECT_TRUE(fehlt.isMissing());
    EXPECT_EQ(marksOf(fehlt), KEINE);
}

} // namespace
} // namespace ravlinrules_52_0
