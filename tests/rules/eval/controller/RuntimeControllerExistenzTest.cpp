// The instance-state test and the existence tests over lists of templates, on a farm table whose rows 1 and 3
// carry amounts and whose row 2 exists without a value.
#include "ControllerFixture.h"
#include "rules/eval/iteration/TemplateIteration.h"

#include <gtest/gtest.h>

#include <functional>

namespace ravlinrules_52_0 {
namespace {

using namespace testing;

// Fills a small store through the fixture and asks the controller what exists there and what
// carries a value. Answers are the codes 0, 1 and 2: for a single instance they mean value, empty
// and missing. For a test over templates 0 and 2 are sure answers, while 1 marks a result that
// rests on empty rows or a filter. GoogleTest builds a new fixture object for each test, so the
// constructor's four rows are written again each time. Tests may then change the store or the
// switches in regeln between two questions, because the controller reads both when it is called.
class RuntimeControllerExistenz : public ::testing::Test, protected ControllerFixture {
protected:
    RuntimeControllerExistenz()
    {
        wert("HofName", {1, 1}, 1, "Rendelhof");
        wert("Posten", {1, 1}, 1, "10,00");
        // Row 2 has to exist and stay empty: it is the row that makes allHaveValue answer 2 and
        // anyExistsWithoutValue answer 1.
        ohneWert("Posten", {1, 2}, 1);
        wert("Posten", {1, 3}, 1, "5,50");
    }
};

TEST_F(RuntimeControllerExistenz, InstanceStateTellsValueEmptyAndMissing)
{
    EXPECT_EQ(controller().instanceState({"Posten", {1, 1}, 1}, false), 0);
    EXPECT_EQ(controller().instanceState({"Posten", {1, 2}, 1}, false), 1);
    // Row 4 was never written, which is a different state from the empty row 2: 2 instead of 1.
    EXPECT_EQ(controller().instanceState({"Posten", {1, 4}, 1}, false), 2);
    // Existing means state 0 or 1, so a row without a value counts. The extended flag in the next
    // line does not bring a missing row into being.
    EXPECT_TRUE(controller().exists({"Posten", {1, 2}, 1}, false));
    EXPECT_FALSE(controller().exists({"Posten", {1, 4}, 1}, true));
    EXPECT_EQ(controller().getText({"Posten", {1, 3}, 1}), "5,50");
    // A missing row reads as an empty text and does not fail, so the text alone does not tell that
    // the row is absent.
    EXPECT_EQ(controller().getText({"Posten", {1, 7}, 1}), "");
}

TEST_F(RuntimeControllerExistenz, ExtendedTestCountsEnclosingContainersOnlyForZ07DV)
{
    // The constructor writes only fields, so the container itself has no entry. It can count as
    // existing only through the fields below it.
    const RtInternalIdentifier hof("/Hof", {1}, 1);
    regeln.nichtZ07DV = true;
    EXPECT_EQ(controller().instanceState(hof, true), 2);
    regeln.nichtZ07DV = false;
    // Both conditions are needed: the data type and the extended flag. The container then has
    // state 1, as it exists but holds no value of its own; with the flag false it is back at 2.
    EXPECT_EQ(controller().instanceState(hof, true), 1);
    EXPECT_EQ(controller().instanceState(hof, false), 2);
}

TEST_F(RuntimeControllerExistenz, AccessorsReadTheStoreAfresh)
{
    const RtInternalIdentifier neu("Posten", {1, 5}, 1);
    // State and maximum are asked before the write on purpose. An answer kept from this first
    // round would show afterwards as a maximum of 3 instead of 5.
    EXPECT_EQ(controller().instanceState(neu, false), 2);
    EXPECT_EQ(controller().maxStoredLastIndex(), 3);
    wert("Posten", {1, 5}, 1, "7");
    EXPECT_EQ(controller().getText(neu), "7");
    EXPECT_EQ(controller().maxStoredLastIndex(), 5);
}

// Leaves the empty row 2 out.
class OhneZeile2 : public IterationFilter {
public:
    // Looks at the last index only, which is the row for the amounts. The state is dereferenced at
    // once, so it must not be null.
    bool accept(const IterationState* state) override { return state->getLastIndex() != 2; }
};

// One line of the case table. std::function lets pointers to member functions and lambdas share a
// column, the controller being the first argument in both. The templates are a factory, so that
// the loop can hand in the filter.
struct ExistenzFall {
    const char* name;
    std::function<int(RuntimeController&, const IterationState&, const RuntimeController::Templates&)> test;
    std::function<RuntimeController::Templates(IterationFilter*)> templates;
    int erwartet;
};

TEST_F(RuntimeControllerExistenz, TestsOverTemplates)
{
    using C = RuntimeController;
    using T = RuntimeController::Templates;
    // The templates are given the address of this filter, so it has to live until the loop is
    // done.
    OhneZeile2 ohneZeile2;
    const auto alle = [](IterationFilter*) { return T{posten(1, 3)}; };
    // The same rows as in alle, but behind the fixture's filter: anyHasValue and moreThanOneValue
    // drop from a sure 0 to 1.
    const auto gefiltert = [](IterationFilter* f) { return T{posten(1, 3, f)}; };
    const auto leer = [](IterationFilter*) { return T{}; };
    const auto zeile2 = [](IterationFilter*) { return T{posten(2, 2)}; };
    const auto zeile1 = [](IterationFilter*) { return T{posten(1, 1)}; };
    const auto name = [](IterationFilter*) { return T{hofName()}; };
    // Steps round the empty row 2 with separate templates instead of a filter. allHaveValue is
    // therefore a sure 0 here, while rows 1 to 3 behind ohneZeile2 give 1.
    const auto ohneLuecke = [](IterationFilter*) { return T{posten(1, 1), posten(3, 3), hofName()}; };
    const auto bisZwanzig = [](IterationFilter*) { return T{posten(1, 20)}; };
    // Here 1 is plain true. It does not carry the meaning that 1 has for the tests returning a
    // code.
    const auto bool2int = [](bool b) { return b ? 1 : 0; };
    // An empty list satisfies the tests for all or none (allHaveValue 0, allWithoutValue 1,
    // noneHasValue true) and fails those that need a value (anyHasValue and moreThanOneValue 2).
    const ExistenzFall faelle[] = {
        {"allHaveValue empty list", &C::allHaveValue, leer, 0},
        {"allHaveValue single", &C::allHaveValue, name, 0},
        {"allHaveValue with empty row", &C::allHaveValue, alle, 2},
        {"allHaveValue filled rows", &C::allHaveValue, ohneLuecke, 0},
        {"allHaveValue filtered single", &C::allHaveValue, [](IterationFilter* f) { return T{posten(1, 1, f)}; }, 0},
        {"allHaveValue filtered rows", &C::allHaveValue, [&](IterationFilter*) { return T{posten(1, 3, &ohneZeile2)}; },
         1},
        {"allHaveValue rows beyond the store", &C::allHaveValue, bisZwanzig, 2},
        {"anyHasValue", &C::anyHasValue, alle, 0},
        {"anyHasValue filtered", &C::anyHasValue, gefiltert, 1},
        {"anyHasValue only empty", &C::anyHasValue, zeile2, 2},
        {"anyHasValue empty list", &C::anyHasValue, leer, 2},
        {"anyExistsWithoutValue", &C::anyExistsWithoutValue, bisZwanzig, 1},
        {"anyExistsWithoutValue none", &C::anyExistsWithoutValue, name, 2},
        {"allWithoutValue empty list", &C::allWithoutValue, leer, 1},
        {"allWithoutValue only empty", &C::allWithoutValue, zeile2, 1},
        {"allWithoutValue with values", &C::allWithoutValue, alle, 2},
        {"someValueAndSomeEmpty", &C::someValueAndSomeEmpty, alle, 1},
        {"someValueAndSomeEmpty only values", &C::someValueAndSomeEmpty, name, 2},
        {"moreThanOneValue", &C::moreThanOneValue, alle, 0},
        {"moreThanOneValue filtered", &C::moreThanOneValue, gefiltert, 1},
        {"moreThanOneValue one", &C::moreThanOneValue, zeile1, 2},
        {"moreThanOneValue empty list", &C::moreThanOneValue, leer, 2},
        {"allWithoutValueOrMoreThanOne empty", &C::allWithoutValueOrMoreThanOne, zeile2, 1},
        {"allWithoutValueOrMoreThanOne two", &C::allWithoutValueOrMoreThanOne, alle, 0},
        {"allWithoutValueOrMoreThanOne one", &C::allWithoutValueOrMoreThanOne, name, 2},
        {"noneHasValue empty list",
         [&](C& c, const IterationState& s, const T& t) { return bool2int(c.noneHasValue(s, t)); }, leer, 1},
        {"noneHasValue only empty",
         [&](C& c, const IterationState& s, const T& t) { return bool2int(c.noneHasValue(s, t)); }, zeile2, 1},
        {"noneHasValue with values",
         [&](C& c, const IterationState& s, const T& t) { return bool2int(c.noneHasValue(s, t)); }, alle, 0},
    };
    const IterationState state({1, 1, 1}, "");
    for (const ExistenzFall& fall : faelle) {
        // EXPECT_EQ lets the loop go on after a failure, and the name tells which case it was.
        EXPECT_EQ(fall.test(controller(), state, fall.templates(&filter)), fall.erwartet) << fall.name;
    }
}

TEST_F(RuntimeControllerExistenz, LimitToStoreCutsTheLayersToTheStoredMaxima)
{
    const IterationState state;
    const TemplateDefinition definition =
        Builder().setName("Posten").setUsbLayer(1, 9).addLayer(1, 9).addLayer(1, 20).setRelative(true).build();
    TemplateIteration iteration(definition, state);
    EXPECT_TRUE(controller().limitToStore(iteration, posten(1, 20)));
    // The ends stand for USB, first index and row. The store's maxima are 1, 1 and 3, so 9, 9 and
    // 20 shrink to these and 1 * 1 * 3 = 3 steps remain. The empty row 2 is among them, as only
    // the maximum counts.
    EXPECT_EQ(iteration.getRanges().getEnds(), (std::vector<std::int32_t>{1, 1, 3}));
    EXPECT_EQ(iteration.expectedCount(), 3);
    // The result tells whether something was cut. The ends already equal the maxima, so a second
    // call reports false.
    EXPECT_FALSE(controller().limitToStore(iteration, posten(1, 20)));
}

TEST(RuntimeControllerUsbIndexFields, ConflictStopsTheRuleWithItsReason)
{
    // The argument makes HofName a USB index field, whose values must differ from USB to USB.
    ControllerFixture f({"HofName"});
    EXPECT_TRUE(f.controller().usbIndexFieldsValid());
    f.store().getWiederholungen().registriereUsbWert({"HofName", {1, 1}, 1}, "7");
    // USB 2 claims the value 7 that USB 1 already has, and this is the conflict.
    f.store().getWiederholungen().registriereUsbWert({"HofName", {1, 1}, 2}, "7");
    EXPECT_FALSE(f.controller().usbIndexFieldsValid());
    // The list is compared as a whole, which also shows that the first, valid call left no reason
    // behind.
    EXPECT_EQ(f.controller().gruende, (std::vector<std::string>{"Regel wird nicht ausgewertet, da nicht alle USB "
                                                                "Index Felder korrekt angegeben sind."}));
}

TEST(RuntimeControllerPlain, StoredMaximaAndStartTime)
{
    ControllerFixture f;
    // Indices and USB are four different numbers, so a mixed-up position would show. The last
    // index is 1, although 4 is the largest.
    f.wert("KindVorname", {2, 4, 1}, 3, "Ilka");
    EXPECT_EQ(f.controller().maxStoredUsb(), 3);
    EXPECT_EQ(f.controller().maxStoredIndex(0), 2);
    EXPECT_EQ(f.controller().maxStoredIndex(1), 4);
    EXPECT_EQ(f.controller().maxStoredLastIndex(), 1);
    EXPECT_EQ(f.controller().getStore(), &f.store());
    EXPECT_EQ(f.controller().getLogger(), &f.logger);
    // While tracing is off the start time stays at its default value; only with traceOn is a real
    // time given.
    EXPECT_EQ(f.controller().startTime(), ValidationLogger::TimePoint());
    f.log.traceOn = true;
    EXPECT_NE(f.controller().startTime(), ValidationLogger::TimePoint());
}

} // namespace
} // namespace ravlinrules_52_0
