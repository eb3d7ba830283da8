// Aggregates, counts, duplicates, overlaps and value-set relations over the rows of a farm table.
#include "ControllerFixture.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

namespace ravlinrules_52_0 {
namespace {

using namespace testing;
using boost::gregorian::date;
using boost::posix_time::ptime;

// Exercises the controller's aggregates and set relations on one small table that has a filled, an
// empty and another filled amount row. Numeric results are compared together with three flags:
// missing, may be larger and may be smaller, which tell how far empty or filtered rows leave the
// value uncertain. Relations answer 0 when they hold, 1 when they stay open and 2 when they fail.
// The fixture's constructor fills the common rows, and single tests add more before they ask the
// controller, which reads the same store.
struct Zahl {
    RationalNumber wert;
    bool missing, larger, smaller;
};

// Checks the value and all three flags, so a correct number with a wrong uncertainty still fails;
// the label names the case in the message.
void erwarte(const OXARationalNumber& ist, const Zahl& soll, const char* was)
{
    EXPECT_EQ(ist.getValue(), soll.wert) << was;
    EXPECT_EQ(ist.isMissing(), soll.missing) << was;
    EXPECT_EQ(ist.getMayBeLarger(), soll.larger) << was;
    EXPECT_EQ(ist.getMayBeSmaller(), soll.smaller) << was;
}

// Rows von to bis of form 1 under USB 1, optionally behind a filter. The filter accepts
// everything, so a changed result comes from its presence alone.
TemplateDefinition zeilen(const std::string& name, std::int32_t von, std::int32_t bis,
                          IterationFilter* filter = nullptr)
{
    return Builder().setName(name).setUsbLayer(1).addLayer(1).addLayer(von, bis).setRelative(true).setFilter(filter)
        .build();
}

// One fixed row without the relative mark. Asking for a row that was never stored is how the tests
// produce a missing instance.
TemplateDefinition einzeln(const std::string& name, std::int32_t zeile)
{
    return Builder().setName(name).setUsbLayer(1).addLayer(1).addLayer(zeile).build();
}

// Amounts "10,00", (empty) and "5,50"; notes "1,50", "1,5" and "Selm".
class RuntimeControllerAggregation : public ::testing::Test, protected ControllerFixture {
protected:
    // Row 2 of the amounts is registered as an instance but has no value, which differs from a row
    // that does not exist: the first makes results uncertain, the second makes them missing.
    RuntimeControllerAggregation()
    {
        wert("Betrag", {1, 1}, 1, "10,00");
        ohneWert("Betrag", {1, 2}, 1);
        wert("Betrag", {1, 3}, 1, "5,50");
        wert("Notiz", {1, 1}, 1, "1,50");
        wert("Notiz", {1, 2}, 1, "1,5");
        wert("Notiz", {1, 3}, 1, "Selm");
    }
    const IterationState state{{1, 1, 1}, ""};
};

// Runs each aggregate over the fixture's rows. The sum is 10 + 5.5 = 31/2, and the sum of products
// is 10 * 10 + 5.5 * 5.5 = 130.25 = 521/4. The empty row could raise the maximum or lower the
// minimum, so each carries just that one flag. A missing instance turns the whole sum into 0 with
// the missing flag, whereas a sum over no templates is a certain 0.
TEST_F(RuntimeControllerAggregation, FoldsOverTemplates)
{
    using C = RuntimeController;
    using T = RuntimeController::Templates;
    // The member pointer lets aggregates with the same signature share one table; those with other
    // parameters are tested separately below.
    struct Fall {
        const char* name;
        OXARationalNumber (C::*aggregat)(const IterationState&, const T&);
        T templates;
        Zahl erwartet;
    };
    // The signed amount format lets an empty row lower a sum too.
    const Fall faelle[] = {
        {"sum", &C::sum, {zeilen("Betrag", 1, 3)}, {RationalNumber(31, 2), false, true, true}},
        {"sum of no templates", &C::sum, {}, {RationalNumber(0), false, false, false}},
        {"sum with a missing instance", &C::sum, {zeilen("Betrag", 1, 3), einzeln("Betrag", 7)},
         {RationalNumber(0), true, false, false}},
        {"sum filtered", &C::sum, {zeilen("Betrag", 1, 3, &filter)}, {RationalNumber(31, 2), false, true, true}},
        {"max", &C::maxOfNumbers, {zeilen("Betrag", 1, 3)}, {RationalNumber(10), false, true, false}},
        {"min", &C::minOfNumbers, {zeilen("Betrag", 1, 3)}, {RationalNumber(11, 2), false, false, true}},
        {"first", &C::firstValueNumber, {zeilen("Betrag", 1, 3)}, {RationalNumber(10), false, false, false}},
        {"first from row 2", &C::firstValueNumber, {zeilen("Betrag", 2, 3)},
         {RationalNumber(11, 2), false, false, true}},
        {"different texts", &C::countDifferentStrings, {zeilen("Notiz", 1, 3)}, {RationalNumber(3), false, false, false}},
        {"different amounts", &C::countDifferentNumbers, {zeilen("Betrag", 1, 3)},
         {RationalNumber(2), false, true, false}},
        {"count values", &C::countValues, {zeilen("Betrag", 1, 3)}, {RationalNumber(2), false, true, false}},
        {"count values missing", &C::countValues, {einzeln("Betrag", 9)}, {RationalNumber(0), true, false, false}},
        {"count values filtered", &C::countValues, {zeilen("Notiz", 1, 3, &filter)}, {RationalNumber(3), false, true, true}},
        {"max row index", &C::maxRowIndex, {zeilen("Betrag", 1, 3)}, {RationalNumber(3), false, false, false}},
        {"sum of products", &C::sumOfProducts, {zeilen("Betrag", 1, 3), zeilen("Betrag", 1, 3)},
         {RationalNumber(521, 4), false, true, true}},
        {"sum of products of one row", &C::sumOfProducts, {zeilen("Betrag", 1, 1), zeilen("Betrag", 1, 1)},
         {RationalNumber(100), false, false, false}},
        {"sum of products, filtered middle", &C::sumOfProducts,
         {zeilen("Betrag", 1, 1), zeilen("Notiz", 1, 3, &filter), zeilen("Betrag", 1, 1)},
         {RationalNumber(100), false, true, true}},
    };
    // All cases read the same unchanged store, so their order does not matter.
    for (const Fall& fall : faelle) {
        erwarte((controller().*fall.aggregat)(state, fall.templates), fall.erwartet, fall.name);
    }
}

TEST_F(RuntimeControllerAggregation, CountsAndDuplicates)
{
    const RuntimeController::Templates notizen = {zeilen("Notiz", 1, 3)};
    // Only row 2 matches: "1,50" is the same amount but another text.
    erwarte(controller().countEqualText("1,5", state, notizen), {RationalNumber(1), false, false, false}, "text");
    // Row 1 equals 10, and the empty row 2 might do so too, so the count of 1 may be larger.
    erwarte(controller().countEqualNumber(OXARationalNumber("10"), state, {zeilen("Betrag", 1, 3)}),
            {RationalNumber(1), false, true, false}, "number with an empty row");
    erwarte(controller().repetitionCount("Hof", 1), {RationalNumber(1), false, true, false}, "repetitions");
    // Without USB index fields the form instances are counted by the highest USB.
    wert("HofName", {1, 1}, 4, "Kolbenhof");
    // The only farm name is stored under USB 4, which makes the count 4 although USBs 2 and 3 hold
    // nothing.
    erwarte(controller().instanceCount(), {RationalNumber(4), false, true, false}, "instances");
    // "1,50" and "1,5" are one amount but two texts.
    EXPECT_EQ(controller().hasDuplicate(state, notizen), 2);
    // As a number "10" equals the "10,00" of row 1, so the amounts now contain a duplicate, while
    // the same check behind a filter stays open.
    wert("Betrag", {1, 4}, 1, "10");
    EXPECT_EQ(controller().hasDuplicate(state, {zeilen("Betrag", 1, 4)}), 0);
    EXPECT_EQ(controller().hasDuplicate(state, {zeilen("Betrag", 1, 4, &filter)}), 1);
}

TEST_F(RuntimeControllerAggregation, PlainListsAndDates)
{
    erwarte(controller().maxOfNumberSet({OXARationalNumber("3"), OXARationalNumber("7")}),
            {RationalNumber(7), false, false, false}, "max of set");
    // An empty set gives a plain 0 that is not marked as missing.
    erwarte(controller().minOfNumberSet({}), {RationalNumber(0), false, false, false}, "min of nothing");
    const OXADate a(ptime(date(2024, 1, 1)), false, false), b(ptime(date(2024, 3, 1)), false, false);
    EXPECT_EQ(controller().maxOfDateList({a, b}), b);
    EXPECT_EQ(controller().minOfDateList({a, b}), a);
    // The later date stands in row 1, so the first value differs from the minimum and must come
    // from row order.
    wert("HofDatum", {1, 1}, 1, "01.02.2024");
    wert("HofDatum", {1, 2}, 1, "15.01.2024");
    const RuntimeController::Templates daten = {zeilen("HofDatum", 1, 2)};
    EXPECT_EQ(controller().maxOfDates(state, daten).getTime(), ptime(date(2024, 2, 1)));
    EXPECT_EQ(controller().minOfDates(state, daten).getTime(), ptime(date(2024, 1, 15)));
    EXPECT_EQ(controller().firstValueDate(state, daten).getTime(), ptime(date(2024, 2, 1)));
    EXPECT_EQ(controller().firstValueString(state, {zeilen("Notiz", 1, 3)}).getText(), "1,50");
    erwarte(controller().countDifferentDates(state, daten), {RationalNumber(2), false, false, false}, "dates");
}

// Both ends of a range belong to it: rows 1 and 2 share 10 January and overlap, whereas row 2 ends
// on the 20th and row 3 starts on the 21st, so these only touch.
TEST_F(RuntimeControllerAggregation, RangesOverlap)
{
    wert("Zeitraum", {1, 1}, 1, "01.01.2024-10.01.2024");
    wert("Zeitraum", {1, 2}, 1, "10.01.2024-20.01.2024");
    wert("Zeitraum", {1, 3}, 1, "21.01.2024-25.01.2024");
    EXPECT_EQ(controller().rangesOverlap(state, {zeilen("Zeitraum", 1, 2)}), 0);
    EXPECT_EQ(controller().rangesOverlap(state, {zeilen("Zeitraum", 2, 3)}), 2);
    EXPECT_EQ(controller().rangesOverlap(state, {zeilen("Zeitraum", 1, 2, &filter)}), 1);
    EXPECT_EQ(controller().rangeOverlapsList(state, einzeln("Zeitraum", 3), {zeilen("Zeitraum", 1, 2)}), 2);
    EXPECT_EQ(controller().rangeOverlapsList(state, einzeln("Zeitraum", 1), {zeilen("Zeitraum", 2, 3)}), 0);
    // The range to be compared does not exist, and the answer is a failure, not an open result.
    EXPECT_EQ(controller().rangeOverlapsList(state, einzeln("Zeitraum", 9), {zeilen("Zeitraum", 1, 3)}), 2);
    // The store accepts the unreadable text; the exception comes only when the overlap check has
    // to use it as a range.
    wert("Zeitraum", {1, 4}, 1, "kein Zeitraum");
    EXPECT_THROW(controller().rangesOverlap(state, {zeilen("Zeitraum", 3, 4)}), std::runtime_error);
}

TEST_F(RuntimeControllerAggregation, ValueSetRelations)
{
    // Row 5 repeats the text of row 3. That way A can be a row outside the compared lists, while
    // rows 1 to 3 contain its value and rows 1 to 2 do not.
    wert("Notiz", {1, 5}, 1, "Selm");
    wert("Betrag", {1, 5}, 1, "1,5");
    const RuntimeController::Templates notizen = {zeilen("Notiz", 1, 2)};
    const RuntimeController::Templates selm = {einzeln("Notiz", 5)};
    const RuntimeController::Templates betrag = {einzeln("Betrag", 5)};
    // With nothing in A there can be no common value, so the relation holds.
    EXPECT_EQ(controller().noCommonValue(state, {}, notizen), 0);
    // An empty B still answers for the collection of A: missing fails it, a filter leaves it open.
    EXPECT_EQ(controller().noCommonValue(state, {}, {einzeln("Notiz", 9)}), 2);
    EXPECT_EQ(controller().noCommonValue(state, {}, {zeilen("Notiz", 1, 2, &filter)}), 1);
    EXPECT_EQ(controller().noCommonValue(state, selm, notizen), 0);
    EXPECT_EQ(controller().noCommonValue(state, selm, {zeilen("Notiz", 1, 3)}), 2);
    // Compared as numbers: the amount 1,5 is the note "1,50".
    EXPECT_EQ(controller().someCommonValue(state, betrag, {einzeln("Notiz", 1)}), 0);
    EXPECT_EQ(controller().someCommonValue(state, selm, notizen), 2);
    // The shared text is found, but behind a filter it leaves the answer open.
    EXPECT_EQ(controller().someCommonValue(state, selm, {zeilen("Notiz", 1, 3, &filter)}), 1);
    EXPECT_EQ(controller().someValueNotContained(state, selm, notizen), 0);
    EXPECT_EQ(controller().someValueNotContained(state, selm, {zeilen("Notiz", 1, 3)}), 2);
    // The collected list has an instance that does not exist.
    EXPECT_EQ(controller().someValueNotContained(state, selm, {einzeln("Notiz", 9)}), 2);
}

// Here the second set arrives as collected texts with two flags about its collection. In the cases
// below, open turns a 0 into 1 and failed turns a 0 into 2, while a 2 already decided by the texts
// stays 2 even when open is set.
TEST_F(RuntimeControllerAggregation, ValueSetRelationsAgainstCollectedTexts)
{
    const RuntimeController::Templates selm = {einzeln("Notiz", 3)};
    const std::set<std::string> andere = {"Brakel", "Lienz"};
    const std::set<std::string> mitSelm = {"Selm"};
    struct Fall {
        const char* name;
        // The full parameter list in this type selects the overload that takes texts and flags,
        // since the relation names are overloaded.
        ValidationResult (RuntimeController::*relation)(const IterationState&, const RuntimeController::Templates&,
                                                        const std::set<std::string>&, bool, bool);
        // Held by reference, so the two text sets are declared before the table and outlive it.
        const std::set<std::string>& texte;
        bool open, failed;
        ValidationResult erwartet;
    };
    const Fall faelle[] = {
        {"none common", &RuntimeController::noCommonValue, andere, false, false, 0},
        {"none common, open", &RuntimeController::noCommonValue, andere, true, false, 1},
        {"none common, failed", &RuntimeController::noCommonValue, andere, false, true, 2},
        {"none common, found", &RuntimeController::noCommonValue, mitSelm, true, false, 2},
        {"some common", &RuntimeController::someCommonValue, mitSelm, false, false, 0},
        {"some common, open", &RuntimeController::someCommonValue, mitSelm, true, false, 1},
        {"some common, failed", &RuntimeController::someCommonValue, mitSelm, false, true, 2},
        {"some common, none", &RuntimeController::someCommonValue, andere, true, false, 2},
        {"not contained", &RuntimeController::someValueNotContained, andere, false, false, 0},
        {"not contained, open", &RuntimeController::someValueNotContained, andere, true, false, 1},
        {"not contained, failed", &RuntimeController::someValueNotContained, andere, false, true, 2},
        {"all contained", &RuntimeController::someValueNotContained, mitSelm, true, false, 2},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ((controller().*fall.relation)(state, selm, fall.texte, fall.open, fall.failed), fall.erwartet)
            << fall.name;
    }
}

} // namespace
} // namespace ravlinrules_52_0
