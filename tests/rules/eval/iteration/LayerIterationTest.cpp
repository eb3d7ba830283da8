/*
 * Walks layer ranges like an odometer, with the last layer turning fastest, and compares the
 * visited index lists with the expected ones. Along the way a filter may reject whole
 * combinations, a -6 layer runs over the template name, and a prefix index lets the walk jump over
 * places without stored instances. Pruning may still visit some combinations that hold nothing,
 * but it must not lose a stored instance that lies within the ranges. The static first() differs
 * from a walk in that it yields a state even when the ranges give nothing.
 */
#include "rules/eval/iteration/LayerIteration.h"

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/IterationFilter.h"
#include "rules/eval/iteration/IterationRanges.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/store/InstancePrefixIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Indices = std::vector<std::int32_t>;

// Runs a fresh iteration to its end and keeps only the indices. The ranges are not changed, so a
// test can walk them again, for example before and after pruning is enabled.
std::vector<Indices> walk(const IterationRanges& ranges)
{
    std::vector<Indices> visited;
    LayerIteration iteration(ranges);
    while (iteration.hasNext()) {
        visited.push_back(iteration.next().getIndices());
    }
    return visited;
}

// Wraps a lambda as a filter, so that a test can record what it is shown. The state is
// dereferenced unchecked, so accept() must be given a non-null pointer.
class FunctionFilter : public IterationFilter {
public:
    explicit FunctionFilter(std::function<bool(const IterationState&)> test) : test(std::move(test)) {}
    bool accept(const IterationState* state) override { return test(*state); }

private:
    std::function<bool(const IterationState&)> test;
};

TEST(LayerIterationTest, LastLayerChangesFastest)
{
    EXPECT_EQ((std::vector<Indices>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}),
              walk(IterationRanges({1, 1}, {2, 3})));
    // Layers with a single index stay fixed while the middle one runs from 2 to 3.
    EXPECT_EQ((std::vector<Indices>{{4, 2, 7}, {4, 3, 7}}), walk(IterationRanges({4, 2, 7}, {4, 3, 7})));
    // No layers: one empty combination.
    EXPECT_EQ((std::vector<Indices>{{}}), walk(IterationRanges({}, {})));
}

TEST(LayerIterationTest, EmptyRangeYieldsNothingAndFirstFallsBackToTheStarts)
{
    // Layer 1 runs from 5 to 3 and is empty, so the walk yields nothing. first() then falls back
    // to the starts and puts 1 in place of the -6, which gives {1, 5, 1}.
    const IterationRanges ranges({1, 5, -6}, {2, 3, -6});
    EXPECT_TRUE(walk(ranges).empty());
    const IterationState first = LayerIteration::first(ranges);
    EXPECT_EQ((Indices{1, 5, 1}), first.getIndices());
    EXPECT_EQ("", first.getTemplateName());

    LayerIteration iteration(ranges);
    try {
        // next() past the end throws, so callers must ask hasNext() first.
        iteration.next();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("NoSuchElement", e.what());
    }
    EXPECT_EQ((Indices{2, 4}), LayerIteration::first(IterationRanges({2, 4}, {3, 9})).getIndices());
}

// Forty layers of three indices above a layer that can hold nothing: found by descending, that layer would
// be tried 3^40 times.
TEST(LayerIterationTest, LayerThatIsAlwaysEmptyEndsTheWalkAtOnce)
{
    Indices starts(40, 1);
    Indices ends(40, 3);
    starts.push_back(2);
    ends.push_back(1);
    EXPECT_TRUE(walk(IterationRanges(starts, ends)).empty());

    // A group layer without a template name and without a store has no values to run over.
    starts.back() = -6;
    ends.back() = -6;
    EXPECT_TRUE(walk(IterationRanges(starts, ends)).empty());
    IterationRanges named(starts, ends);
    // With a name the group layer has one value, so the same forty layers now yield a combination.
    named.setTemplateName("Gruppe");
    LayerIteration iteration(named);
    ASSERT_TRUE(iteration.hasNext());
    EXPECT_EQ("Gruppe", iteration.next().getTemplateName());
}

TEST(LayerIterationTest, GroupLayerRunsOverTheTemplateName)
{
    // The group layer contributes one step: its index stays -6 and the name travels in the state.
    // Only the last layer moves, from 1 to 2.
    IterationRanges ranges({1, -6, 1}, {1, -6, 2});
    ranges.setTemplateName("Gruppe");
    LayerIteration iteration(ranges);
    std::vector<std::pair<Indices, std::string>> visited;
    while (iteration.hasNext()) {
        const IterationState state = iteration.next();
        visited.emplace_back(state.getIndices(), state.getTemplateName());
        EXPECT_EQ(nullptr, state.getParent());
    }
    EXPECT_EQ((std::vector<std::pair<Indices, std::string>>{{{1, -6, 1}, "Gruppe"}, {{1, -6, 2}, "Gruppe"}}), visited);
    // Without a name and without a store the group has no values.
    EXPECT_TRUE(walk(IterationRanges({1, -6}, {1, -6})).empty());
}

TEST(LayerIterationTest, FilterSeesEachCombinationWithTheParentState)
{
    const IterationState parent({9}, "Aussen");
    std::vector<Indices> seen;
    // The parent reaches the filter through the state, which lets a filter look at outer indices
    // as well. Of the 2 * 4 = 8 combinations shown, the four with an even row pass.
    FunctionFilter evenRows([&](const IterationState& state) {
        EXPECT_EQ(&parent, state.getParent());
        seen.push_back(state.getIndices());
        return state.getLastIndex() % 2 == 0;
    });
    const IterationRanges ranges({1, 1}, {2, 4}, &evenRows, &parent);
    EXPECT_EQ((std::vector<Indices>{{1, 2}, {1, 4}, {2, 2}, {2, 4}}), walk(ranges));
    EXPECT_EQ(8u, seen.size());

    FunctionFilter none([](const IterationState&) { return false; });
    const IterationRanges rejected({1, 1}, {2, 4}, &none, &parent);
    EXPECT_TRUE(walk(rejected).empty());
    // Rejecting everything is treated like an empty range: first() still returns the starts.
    EXPECT_EQ((Indices{1, 1}), LayerIteration::first(rejected).getIndices());
}

// Layers USB, index, row; instances stored at a few sparse places.
class PrunedWalk : public ::testing::Test {
protected:
    PrunedWalk()
    {
        // Fills the index with three instances: USB 2, index 1 with rows 7 and 15, and USB 3,
        // index 2 with row 4.
        for (const auto& [usb, index, row] : {std::tuple{2, 1, 7}, {2, 1, 15}, {3, 2, 4}}) {
            prefixes.registriere(RtInternalIdentifier("Posten", {index, row}, usb));
        }
    }

    InstancePrefixIndex prefixes;
};

TEST_F(PrunedWalk, MovesOnlyToIndicesWithStoredInstancesButEntersLayersFresh)
{
    // 3 * 2 * 20 = 120 combinations, enough for enablePruning to keep the index; with a small
    // range it would be dropped and the pruned walk would equal the full one.
    IterationRanges ranges({1, 1, 1}, {3, 2, 20});
    EXPECT_EQ(120u, walk(ranges).size());
    ranges.enablePruning(&prefixes);
    ASSERT_EQ(&prefixes, ranges.getPrefixIndex());
    // A layer entered afresh takes its first index untested: [1, 1, 1], [2, 1, 1], [3, 1, 1] and [3, 2, 1]
    // hold nothing. Every stored instance is met.
    EXPECT_EQ((std::vector<Indices>{{1, 1, 1}, {2, 1, 1}, {2, 1, 7}, {2, 1, 15}, {3, 1, 1}, {3, 2, 1}, {3, 2, 4}}),
              walk(ranges));
}

TEST_F(PrunedWalk, EveryStoredInstanceIsMetWhateverTheRanges)
{
    const struct {
        Indices starts;
        Indices ends;
    } cases[] = {
        {{1, 1, 1}, {3, 2, 20}},
        {{2, 1, 5}, {3, 2, 20}},
        {{1, 1, 1}, {5, 5, 30}},
    };
    for (const auto& c : cases) {
        const std::vector<Indices> all = walk(IterationRanges(c.starts, c.ends));
        // The index is handed to the constructor, which applies no threshold: the second case has
        // only 2 * 2 * 16 = 64 combinations and is still expected to be pruned.
        const std::vector<Indices> pruned = walk(IterationRanges(c.starts, c.ends, &prefixes, -1));
        EXPECT_LT(pruned.size(), all.size());
        for (const Indices& stored : {Indices{2, 1, 7}, Indices{2, 1, 15}, Indices{3, 2, 4}}) {
            const bool inRange = std::find(all.begin(), all.end(), stored) != all.end();
            EXPECT_EQ(inRange, std::find(pruned.begin(), pruned.end(), stored) != pruned.end())
                << ::testing::PrintToString(stored) << " in " << ::testing::PrintToString(c.ends);
        }
        // Pruning may only leave combinations out, so whatever it visits must also occur in the
        // full walk.
        for (const Indices& visited : pruned) {
            EXPECT_NE(all.end(), std::find(all.begin(), all.end(), visited));
        }
    }
}

} // namespace
} // namespace ravlinrules_52_0
