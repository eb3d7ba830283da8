// Row order, gaps and form instances: farm forms under USB 1 (first indices 1 and 2) and USB 3 (1 and 3).
#include "ControllerFixture.h"
#include "rules/eval/controller/RepetitionNotUniqueErrorCache.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using namespace testing;

// Puts the controller's form and row tests to small stores whose gaps are known beforehand. The
// fixture writes only the field HofName, and the tests then ask for the form Hof that these fields
// make up. USB 1 has an unbroken run of forms, USB 3 has a hole and USB 2 has nothing, so a gap,
// no gap and no data can be told apart. The row tests build a store of their own. Among them
// rowNotUnique keeps its findings in a cache owned by the caller, who has to clear it after rows
// have changed.
class RuntimeControllerFormular : public ::testing::Test, protected ControllerFixture {
protected:
    RuntimeControllerFormular()
    {
        wert("HofName", {1, 1}, 1, "Rendelhof");
        wert("HofName", {2, 1}, 1, "Kolbenhof");
        wert("HofName", {1, 1}, 3, "Brakenau");
        // Form 3 exists without a value: formInstanceExists finds it, but rowsWithoutGap does not
        // count it.
        ohneWert("HofName", {3, 1}, 3);
    }
};

TEST_F(RuntimeControllerFormular, FormInstanceExists)
{
    const IterationState state({1, 1, 1}, "");
    struct Fall {
        const char* formular;
        std::int32_t ersterIndex;
        std::int32_t usb;
        int erwartet;
    };
    // A 0 as first index or USB leaves that part open. Hof with 2 and 0 is found (0) because USB 1
    // has a form 2; with 2 and 3 it is not (2), as USB 3 has only the forms 1 and 3.
    const Fall faelle[] = {
        {"Hof", 0, 0, 0}, {"Nirgends", 0, 0, 2}, {"Hof", 0, 3, 0}, {"Hof", 0, 2, 2}, {"Hof", 2, 0, 0},
        {"Hof", 4, 0, 2}, {"Hof", 2, 1, 0},      {"Hof", 2, 3, 2}, {"Hof", 3, 3, 0}, {"Hof", 1, 2, 2},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(controller().formInstanceExists(fall.formular, fall.ersterIndex, fall.usb, state, hofName()),
                  fall.erwartet)
            << fall.formular << " " << fall.ersterIndex << " " << fall.usb;
    }
}

TEST_F(RuntimeControllerFormular, FormOnlyAsContainer)
{
    const IterationState state({1, 1, 1}, "");
    // A form instance the form map knows is more than a container.
    EXPECT_EQ(controller().formOnlyAsContainer("Hof", 2, 1, state, hofName()), 2);
    // Unknown first index: its container does not exist either.
    regeln.nichtZ07DV = false;
    EXPECT_EQ(controller().formOnlyAsContainer("Hof", 5, 1, state, hofName()), 2);
}

TEST_F(RuntimeControllerFormular, GapsInFirstIndicesAndUsbNumbers)
{
    // Here 1 reports a gap and 2 none. USB 1 has 1 and 2, USB 3 lacks form 2 between 1 and 3, and
    // a USB or form without entries has no gap either.
    EXPECT_EQ(controller().firstIndicesHaveGap("Hof", 1), 2);
    EXPECT_EQ(controller().firstIndicesHaveGap("Hof", 3), 1);
    EXPECT_EQ(controller().firstIndicesHaveGap("Hof", 2), 2);
    EXPECT_EQ(controller().firstIndicesHaveGap("Weide", 1), 2);
    // Hof stands under the USBs 1 and 3, so number 2 is missing.
    EXPECT_EQ(controller().usbNumberingHasGap("Hof"), 1);
    EXPECT_EQ(controller().usbNumberingHasGap("Weide"), 2);
    wert("WeideFlaeche", {1, 1}, 1, "12");
    wert("WeideFlaeche", {1, 1}, 2, "8");
    EXPECT_EQ(controller().usbNumberingHasGap("Weide"), 2);
}

TEST_F(RuntimeControllerFormular, RowsWithoutGapCountsDistinctFirstIndices)
{
    const IterationState state({1, 1, 1}, "");
    // Covers the forms 1 to `bis` of one USB; the last layer stays at 1, where HofName is stored.
    const auto formulare = [](std::int32_t usb, std::int32_t bis) {
        return Builder().setName("HofName").setUsbLayer(usb).addLayer(1, bis).addLayer(1).build();
    };
    // Forms 1 and 2 of USB 1 are filled.
    EXPECT_EQ(controller().rowsWithoutGap(state, {formulare(1, 2)}), 1);
    // Two templates over one form count it once.
    EXPECT_EQ(controller().rowsWithoutGap(state, {formulare(1, 1), hofName()}), 1);
    // USB 3: form 2 does not exist.
    EXPECT_EQ(controller().rowsWithoutGap(state, {formulare(3, 3)}), 2);
    // USB 3, only form 3: it exists without a value, so nothing was collected.
    EXPECT_EQ(controller().rowsWithoutGap(state, {Builder().setName("HofName").setUsbLayer(3).addLayer(3).addLayer(1).build()}), 2);
    // USB 3 now has values in the forms 1, 2 and 4. Up to form 4 the answer is still 2, because
    // form 3 exists but is empty; up to form 2 the run is complete and gives 1.
    wert("HofName", {2, 1}, 3, "Moorkamp");
    wert("HofName", {4, 1}, 3, "Lindwerder");
    EXPECT_EQ(controller().rowsWithoutGap(state, {formulare(3, 4)}), 2);
    EXPECT_EQ(controller().rowsWithoutGap(state, {formulare(3, 2)}), 1);
}

TEST(RuntimeControllerZeilen, RowsNotAscendingWhenTheRowBeforeIsEmpty)
{
    ControllerFixture f;
    f.wert("Posten", {1, 1}, 1, "10,00");
    f.ohneWert("Posten", {1, 2}, 1);
    f.wert("Posten", {1, 3}, 1, "5,50");
    f.wert("Posten", {1, 4}, 1, "1,00");
    // A layer of -1 takes its number from the state, so the template means whichever row the state
    // stands on.
    const TemplateDefinition aktuell =
        Builder().setName("Posten").setUsbLayer(-1).addLayer(-1).addLayer(-1).build();
    struct Fall {
        std::int32_t zeile;
        int erwartet;
    };
    // Only row 3 is reported: it is filled and the row before it is empty. Row 1 has none before
    // it, row 2 is empty itself, and row 4 follows a filled row. That the amount falls from 5,50
    // to 1,00 plays no part.
    for (const Fall& fall : {Fall{1, 2}, Fall{2, 2}, Fall{3, 1}, Fall{4, 2}}) {
        const IterationState state({1, 1, fall.zeile}, "");
        EXPECT_EQ(f.controller().zeilenNichtAufsteigend(state, {aktuell}), fall.erwartet) << fall.zeile;
    }
    // Four calls have logged nothing so far, as the info level was off.
    EXPECT_TRUE(f.log.lines.empty());
    f.log.infoOn = true;
    f.controller().zeilenNichtAufsteigend(IterationState({1, 1, 3}, ""), {aktuell});
    EXPECT_EQ(f.log.lines, (std::vector<std::string>{"info zeilenNichtAufsteigend"}));
}

// Rows of amount and note: 1 and 2 hold the same amount (10 and 10,00) and both leave the note empty; 3 and 4
// differ in their amounts only; 5 is as 3.
TEST(RuntimeControllerZeilen, RowNotUniqueFindsRowsWithEqualValues)
{
    ControllerFixture f;
    f.wert("Betrag", {1, 1}, 1, "10");
    f.ohneWert("Notiz", {1, 1}, 1);
    // Equality goes by the number and not by the text, so this row matches the 10 of row 1. The
    // two empty notes count as equal too.
    f.wert("Betrag", {1, 2}, 1, "10,00");
    f.ohneWert("Notiz", {1, 2}, 1);
    f.wert("Betrag", {1, 3}, 1, "7");
    f.wert("Notiz", {1, 3}, 1, "Selm");
    f.wert("Betrag", {1, 4}, 1, "8");
    f.wert("Notiz", {1, 4}, 1, "Selm");
    const auto aktuell = [](const char* name) {
        return Builder().setName(name).setUsbLayer(-1).addLayer(-1).addLayer(-1).build();
    };
    // A row counts as repeated only if all its fields agree: rows 3 and 4 share the note Selm but
    // differ in the amount, hence 2.
    const RuntimeController::Templates zeile = {aktuell("Betrag"), aktuell("Notiz")};
    RepetitionNotUniqueErrorCache cache;
    struct Fall {
        std::int32_t zeile;
        int erwartet;
    };
    for (const Fall& fall : {Fall{1, 0}, Fall{2, 0}, Fall{3, 2}, Fall{4, 2}}) {
        EXPECT_EQ(f.controller().rowNotUnique(IterationState({1, 1, fall.zeile}, ""), zeile, {}, 2, cache),
                  fall.erwartet)
            << fall.zeile;
    }
    EXPECT_TRUE(cache.isFilled());
    // Rows 1 and 2 form one group, so the count of 2 includes the row that is asked about.
    EXPECT_EQ(cache.partnerCount({1, 1, 1}), 2u);
    // A filled cache answers without looking at the store again.
    f.wert("Betrag", {1, 5}, 1, "7");
    // Row 5 now equals row 3, yet the next call still answers 2 from the cache.
    f.wert("Notiz", {1, 5}, 1, "Selm");
    EXPECT_EQ(f.controller().rowNotUnique(IterationState({1, 1, 3}, ""), zeile, {}, 2, cache), 2);
    // Only after clearing are the rows compared anew. Both rows of the pair then report 0,
    // whichever is asked.
    cache.clear();
    EXPECT_EQ(f.controller().rowNotUnique(IterationState({1, 1, 3}, ""), zeile, {}, 2, cache), 0);
    EXPECT_EQ(f.controller().rowNotUnique(IterationState({1, 1, 5}, ""), zeile, {}, 2, cache), 0);
}

} // namespace
} // namespace ravlinrules_52_0
