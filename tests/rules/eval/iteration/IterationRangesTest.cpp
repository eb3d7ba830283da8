/*
 * Exercises per-layer start and end indices, both inclusive, from construction through counting to
 * narrowing. Some ranges are built directly from two index lists; others come from rangesFor,
 * which resolves the -1 layers of a definition or identifier against an iteration state. Narrowing
 * with limitLayer, fixLayer and fixLayers changes the ranges in place, so those tests read starts
 * and ends back afterwards. Pruning is checked only as a decision here: whether the prefix index
 * is kept or dropped.
 */
#include "rules/eval/iteration/IterationRanges.h"

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/iteration/TemplateDefinition.h"
#include "rules/eval/store/InstancePrefixIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Builder = SemanticIndexTemplateBuilder;
using Indices = std::vector<std::int32_t>;

TEST(IterationRangesTest, GroupLayerIsTheFirstTemplateGroup)
{
    EXPECT_EQ(-1, IterationRanges({1, 2}, {1, 3}).getGroupLayer());
    // Two layers are -6 here; the first of them, at position 2, is reported.
    EXPECT_EQ(2, IterationRanges({1, 2, -6, -6}, {1, 3, -6, -6}).getGroupLayer());
    EXPECT_EQ(-1, IterationRanges({1, 2}, {1, 3}).getGroupPosition());
    EXPECT_THROW(IterationRanges({1, 2}, {1}), std::invalid_argument);
}

TEST(IterationRangesTest, Combinations)
{
    // The count is the product of end - start + 1 over the layers, so no layers give the empty
    // product 1 and {1, 1} to {2, 3} gives 2 * 3 = 6. A -6 layer counts once. One layer with its
    // start above its end makes the product 0, whichever position it has. The last case would need
    // about 2^93, so the result saturates at the int64 maximum instead of wrapping.
    const struct {
        Indices starts;
        Indices ends;
        std::int64_t expected;
    } cases[] = {
        {{}, {}, 1},
        {{1, 1}, {2, 3}, 6},
        {{1, -6}, {4, -6}, 4},
        {{3, 1}, {2, 5}, 0},
        {{5, 1}, {1, 5}, 0},
        {{1, 1, 1}, {2147483647, 2147483647, 2147483647}, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, IterationRanges(c.starts, c.ends).combinations()) << ::testing::PrintToString(c.ends);
    }
}

TEST(IterationRangesTest, LimitLayerCutsOnlyRanges)
{
    // A cut never moves the end below the start: 3-10 with maximum 1 becomes 3-3, which still
    // holds one index. Single indices, -6 layers and ranges that are already empty (5-3) stay as
    // they are and report false, even if they lie above the maximum.
    const struct {
        std::int32_t start;
        std::int32_t end;
        std::int32_t maximum;
        bool cut;
        std::int32_t newEnd;
    } cases[] = {
        {1, 10, 4, true, 4},  {1, 10, 10, false, 10}, {1, 10, 12, false, 10}, {3, 10, 1, true, 3},
        {5, 5, 1, false, 5},  {-6, -6, 0, false, -6}, {5, 3, 1, false, 3},
    };
    for (const auto& c : cases) {
        IterationRanges ranges({c.start}, {c.end});
        EXPECT_EQ(c.cut, ranges.limitLayer(0, c.maximum)) << c.start << "-" << c.end << " max " << c.maximum;
        EXPECT_EQ(c.start, ranges.getStarts()[0]);
        EXPECT_EQ(c.newEnd, ranges.getEnds()[0]) << c.start << "-" << c.end << " max " << c.maximum;
    }
    // With one layer, position 1 is already past the end.
    IterationRanges ranges({1}, {3});
    EXPECT_THROW(ranges.limitLayer(1, 1), std::out_of_range);
    EXPECT_THROW(ranges.fixLayer(1, 1), std::out_of_range);
}

TEST(IterationRangesTest, FixLayersFromThePositionAfterTheUsb)
{
    // The first value goes to position 1, and 0 leaves its layer open: layer 1 becomes 2-2, layer
    // 2 stays 1-5, layer 3 becomes 4-4.
    IterationRanges ranges({1, 1, 1, 1}, {3, 5, 5, 5});
    EXPECT_TRUE(ranges.fixLayers({2, 0, 4}));
    EXPECT_EQ((Indices{1, 2, 1, 4}), ranges.getStarts());
    EXPECT_EQ((Indices{3, 2, 5, 4}), ranges.getEnds());

    // The 6 lies outside 1-5, so the call fails, but layer 1 has been fixed to 2 by then. A caller
    // that gets false must expect partly changed ranges.
    IterationRanges outside({1, 1, 1}, {3, 5, 5});
    EXPECT_FALSE(outside.fixLayers({2, 6}));
    EXPECT_EQ((Indices{1, 2, 1}), outside.getStarts());
    EXPECT_EQ((Indices{3, 2, 5}), outside.getEnds());
    // Two values need positions 1 and 2, but these ranges end at position 1.
    EXPECT_FALSE(IterationRanges({1, 1}, {3, 5}).fixLayers({1, 1}));
}

TEST(IterationRangesTest, PruningOnlyAboveTheThreshold)
{
    // The index is kept only above 100 combinations: 10 * 10 stays off, 101 * 1 turns it on.
    // Leaving out the empty layer 5-1, the last two cases count 10 * 10 = 100 and 11 * 10 = 110,
    // although combinations() gives 0 for such ranges.
    InstancePrefixIndex index;
    const struct {
        Indices starts;
        Indices ends;
        bool on;
    } cases[] = {
        {{1, 1}, {10, 10}, false},
        {{1, 1}, {101, 1}, true},
        {{1, 1, 1}, {10, 10, 2}, true},
        // Empty layers do not count.
        {{1, 5, 1}, {10, 1, 10}, false},
        {{1, 5, 1}, {11, 1, 10}, true},
    };
    for (const auto& c : cases) {
        IterationRanges ranges(c.starts, c.ends);
        ranges.enablePruning(&index);
        EXPECT_EQ(c.on ? &index : nullptr, ranges.getPrefixIndex()) << ::testing::PrintToString(c.ends);
    }
}

TEST(IterationRangesTest, RangesOfADefinitionResolveTheCurrentIndices)
{
    const IterationState outer({7, 8}, "Aussen");
    const IterationState state({2, 3}, "Innen", &outer);
    // The two -1 layers take the state's 2 and 3 by position; the range 1-4 passes through
    // unchanged.
    const TemplateDefinition definition = Builder().setUsbLayer(-1).addLayer(-1).addLayer(1, 4).build();
    const IterationRanges ranges = rangesFor(definition, state);
    EXPECT_EQ((Indices{2, 3, 1}), ranges.getStarts());
    EXPECT_EQ((Indices{2, 3, 4}), ranges.getEnds());
    EXPECT_EQ("Innen", ranges.getTemplateName());
    EXPECT_EQ(&state, ranges.getParentState());

    // With the parent flag, indices, template name and parent state all come from outer, hence 7
    // and 8 in place of 2 and 3.
    const TemplateDefinition inParent =
        Builder().setUsbLayer(-1).addLayer(-1).addLayer(1, 4).setUseParentState(true).build();
    const IterationRanges parentRanges = rangesFor(inParent, state);
    EXPECT_EQ((Indices{7, 8, 1}), parentRanges.getStarts());
    EXPECT_EQ("Aussen", parentRanges.getTemplateName());
    EXPECT_EQ(&outer, parentRanges.getParentState());
    // The flag needs a state that has a parent, and outer has none. In the next line the state's
    // single index cannot resolve the -1 at position 1.
    EXPECT_THROW(rangesFor(inParent, outer), std::invalid_argument);
    EXPECT_THROW(rangesFor(definition, IterationState({2}, "")), std::invalid_argument);
}

TEST(IterationRangesTest, RangesOfAnIdentifierFixEveryLayer)
{
    // The USB 2 becomes layer 0, so the identifier's -1 lands at position 1 and takes the state's
    // 9, not its 1. Starts equal ends because an identifier names single indices.
    const IterationRanges ranges = rangesFor(RtInternalIdentifier("Posten", {-1, 4, -6}, 2), IterationState({1, 9}, ""));
    EXPECT_EQ((Indices{2, 9, 4, -6}), ranges.getStarts());
    EXPECT_EQ(ranges.getStarts(), ranges.getEnds());
    EXPECT_EQ(3, ranges.getGroupLayer());
    EXPECT_EQ(nullptr, ranges.getFilter());
}

} // namespace
} // namespace ravlinrules_52_0
