// Several templates walked under one outer iteration, against a small data store.
#include "rules/eval/iteration/MultiTemplateIteration.h"

#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/iteration/TemplateText.h"
#include "rules/eval/store/RtDataStore.h"
#include "tests/rules/fixture/Regelmenge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Indices = std::vector<std::int32_t>;

// Lets the tests write templates as text; the parsed template must hold a definition.
TemplateDefinition definition(const std::string& text)
{
    return parseTemplate(text).getDefinition();
}

// Name and layers of every identifier up to the end.
std::vector<std::pair<std::string, Indices>> walk(MultiTemplateIteration& iteration)
{
    // The end is recognised by an empty name, not by an exception or a count. The iteration is
    // used up afterwards, so each one can be walked only once.
    std::vector<std::pair<std::string, Indices>> found;
    for (RtInternalIdentifier next = iteration.nextIdentifier(); !next.getName().empty();
         next = iteration.nextIdentifier()) {
        found.emplace_back(next.getName(), next.getLayers());
    }
    return found;
}

TEST(MultiTemplateIterationTest, EachOuterCombinationWalksEveryTemplateInTurn)
{
    // The state supplies the 1 for the USB layers written as e. The 0 in the inner templates takes
    // the index of the outer combination, so the middle layer is 1 in the first round and 2 in the
    // second.
    const IterationState state({1}, "");
    MultiTemplateIteration iteration(definition("/Hof@e@1-2"), {definition("A@e@0@1-2"), definition("B@e@0@3")},
                                     state);
    // Counts the outer combinations, here 2, and not the 6 identifiers that the walk returns.
    EXPECT_EQ(2, iteration.expectedCount());
    EXPECT_EQ((std::vector<std::pair<std::string, Indices>>{
                  {"A", {1, 1, 1}}, {"A", {1, 1, 2}}, {"B", {1, 1, 3}},
                  {"A", {1, 2, 1}}, {"A", {1, 2, 2}}, {"B", {1, 2, 3}},
              }),
              walk(iteration));
    // Past the end: empty identifiers.
    const RtInternalIdentifier end = iteration.nextIdentifier();
    EXPECT_EQ("", end.getName());
    EXPECT_TRUE(end.getIndices().empty());
    EXPECT_EQ(-2, end.getUsb());
}

TEST(MultiTemplateIterationTest, SkippingLeavesTheRestOfTheOuterCombinationOut)
{
    const IterationState state({1}, "");
    // A full walk would return 3 * 5 = 15 identifiers. Skipping after each first one leaves just
    // row 1 of each outer index.
    MultiTemplateIteration iteration(definition("/Hof@e@1-3"), {definition("A@e@0@1-5")}, state);
    std::vector<Indices> firsts;
    for (RtInternalIdentifier next = iteration.nextIdentifier(); !next.getName().empty();
         next = iteration.nextIdentifier()) {
        firsts.push_back(next.getLayers());
        // Must come after the identifier has been read: it drops the remaining rows 2-5, and the
        // next call starts with the following outer index.
        iteration.skipToNextOuter();
    }
    EXPECT_EQ((std::vector<Indices>{{1, 1, 1}, {1, 2, 1}, {1, 3, 1}}), firsts);
}

TEST(MultiTemplateIterationTest, EmptyOuterRangeYieldsNothing)
{
    // The outer range 3-1 is empty, so the inner template is never reached, although it has a row
    // of its own.
    MultiTemplateIteration iteration(definition("/Hof@1@3-1"), {definition("A@1@0@1")}, IterationState());
    EXPECT_EQ(0, iteration.expectedCount());
    EXPECT_EQ("", iteration.nextIdentifier().getName());
}

TEST(MultiTemplateIterationTest, TemplateWithFewerLayersThanTheOuterIsRejected)
{
    // The outer template has three layers and the inner one two, so the inner one cannot take up
    // every outer index. The constructor itself throws, before any walk.
    EXPECT_THROW(MultiTemplateIteration(definition("/Hof@1@1@1"), {definition("A@1")}, IterationState()),
                 std::out_of_range);
}

TEST(MultiTemplateIterationTest, LimitClipsOuterAndInnerLayersToTheStore)
{
    fixture::Regelmenge regelmenge;
    IMetaDataValidierung& regeln = regelmenge.validierung();
    RtDataStore store(regeln, nullptr, nullptr);
    // Index 1 has rows 1 and 2, index 2 has rows 1 and 3. The gaps matter below: the highest index
    // is 2 and the highest row is 3, but not every pair up to there is stored.
    for (const auto& [index, row] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 3}}) {
        const RtInternalIdentifier identifier("Posten", {index, row}, 1);
        store.registriereWert(identifier, "1", "1");
    }
    // Outer: form instances 1-9 of USB 1; inner rows 1-50 named by the field's unique name: relative, so the
    // rows are clipped by the highest last index.
    MultiTemplateIteration iteration(definition("/Hof@1@1-9"), {definition("Posten@1@0@1-50")}, IterationState());
    EXPECT_EQ(9, iteration.expectedCount());
    // Must run before the walk, since it narrows the ranges to be walked. The outer end drops from
    // 9 to 2, the highest stored index.
    iteration.limit(store);
    EXPECT_EQ(2, iteration.expectedCount());
    // Only range ends are clipped, and the rows by one common maximum of 3. Hence {1, 1, 3} and
    // {1, 2, 2} are returned although nothing is stored there; a caller still has to check for a
    // value.
    EXPECT_EQ((std::vector<std::pair<std::string, Indices>>{{"Posten", {1, 1, 1}},
                                                            {"Posten", {1, 1, 2}},
                                                            {"Posten", {1, 1, 3}},
                                                            {"Posten", {1, 2, 1}},
                                                            {"Posten", {1, 2, 2}},
                                                            {"Posten", {1, 2, 3}}}),
              walk(iteration));

    // Named by its path the template is absolute: the rows are clipped by the layer maxima, which end before the
    // rows.
    MultiTemplateIteration absolute(definition("/Hof@1@1-9"), {definition("/Hof/Posten@1@0@1-50")},
                                    IterationState());
    absolute.limit(store);
    // The rows 1-50 shrink to the single row 1, so row 2 of index 1 and row 3 of index 2 are not
    // visited.
    EXPECT_EQ((std::vector<std::pair<std::string, Indices>>{{"/Hof/Posten", {1, 1, 1}}, {"/Hof/Posten", {1, 2, 1}}}),
              walk(absolute));

    // The builder's relative flag makes the same template relative: every stored row again.
    SemanticIndexTemplateBuilder relative;
    // setRelative has to follow takeFrom, which copies the source's own flag and would overwrite
    // an earlier setting.
    relative.takeFrom(definition("/Hof/Posten@1@0@1-50")).setRelative(true);
    MultiTemplateIteration relativeRows(definition("/Hof@1@1-9"), {relative.build()}, IterationState());
    relativeRows.limit(store);
    EXPECT_EQ((std::vector<std::pair<std::string, Indices>>{{"/Hof/Posten", {1, 1, 1}},
                                                            {"/Hof/Posten", {1, 1, 2}},
                                                            {"/Hof/Posten", {1, 1, 3}},
                                                            {"/Hof/Posten", {1, 2, 1}},
                                                            {"/Hof/Posten", {1, 2, 2}},
                                                            {"/Hof/Posten", {1, 2, 3}}}),
              walk(relativeRows));
}

} // namespace
} // namespace ravlinrules_52_0
