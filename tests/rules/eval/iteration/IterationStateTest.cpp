/*
 * Covers the iteration state, which holds current indices, a template name and a pointer to an
 * outer state, and the helpers that resolve layer specs against such indices. States refer to
 * their parent by address, so the tests compare pointers to prove that the very same object comes
 * back. In layer specs, -1 is replaced by the index at the same position, while other values pass
 * through.
 */
#include "rules/eval/iteration/IterationState.h"

#include "rules/eval/iteration/TemplateLayers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Indices = std::vector<std::int32_t>;
using Layers = std::vector<LayerSpec>;

TEST(IterationStateTest, IndicesAndEmptiness)
{
    const IterationState outer({1}, "");
    const IterationState state({3, 4, 5}, "Wert", &outer);
    EXPECT_EQ(3, state.getIndex(0));
    EXPECT_EQ(5, state.getIndex(2));
    EXPECT_EQ(5, state.getLastIndex());
    EXPECT_EQ(&outer, state.getParent());
    EXPECT_EQ("Wert", state.getTemplateName());
    // Either an index or a name is enough to make a state count as not empty; only the default
    // state lacks both.
    EXPECT_FALSE(state.isEmpty());
    EXPECT_TRUE(IterationState().isEmpty());
    EXPECT_FALSE(IterationState({}, "Wert").isEmpty());
    EXPECT_FALSE(IterationState({1}, "").isEmpty());
}

TEST(IterationStateTest, IndexOutsideTheLayersIsOutOfRange)
{
    const IterationState state({3, 4}, "");
    EXPECT_THROW(state.getIndex(2), std::out_of_range);
    EXPECT_THROW(IterationState().getIndex(0), std::out_of_range);
    EXPECT_THROW(IterationState().getLastIndex(), std::out_of_range);
}

TEST(IterationStateTest, RequireParent)
{
    const IterationState outer({1}, "");
    // The addresses are compared because the result must be the parent itself, not an equal copy.
    EXPECT_EQ(&outer, &requireParent(IterationState({2}, "", &outer)));
    EXPECT_THROW(requireParent(outer), std::invalid_argument);
}

TEST(IterationStateTest, IterationsWithUseParentStateRunInTheParentOfAStateThatIsNotEmpty)
{
    const IterationState outer({1}, "");
    const IterationState inner({2}, "", &outer);
    EXPECT_EQ(&outer, &iterationStateFor(inner, true));
    EXPECT_EQ(&inner, &iterationStateFor(inner, false));
    // An empty state is returned as it is, even with the flag set, so it needs no parent. A state
    // with indices but no parent, like outer, throws.
    const IterationState empty;
    EXPECT_EQ(&empty, &iterationStateFor(empty, true));
    EXPECT_THROW(iterationStateFor(outer, true), std::invalid_argument);
}

TEST(IterationStateTest, SwapAndAssign)
{
    const IterationState outer({1}, "");
    IterationState a({1, 2}, "A", &outer);
    IterationState b({9}, "B");
    // The swap exchanges indices, name and parent pointer together.
    swap(a, b);
    EXPECT_EQ((Indices{9}), a.getIndices());
    EXPECT_EQ(nullptr, a.getParent());
    EXPECT_EQ("A", b.getTemplateName());
    EXPECT_EQ(&outer, b.getParent());
    // Assignment copies the parent pointer, not the parent: a and b now both refer to outer, which
    // must outlive them.
    a = b;
    EXPECT_EQ((Indices{1, 2}), a.getIndices());
    EXPECT_EQ(&outer, a.getParent());
}

TEST(LayerSpecsTest, CurrentIndicesTakeTheStatesIndexAtTheSamePosition)
{
    // Positions 0 and 2 take 4 and 8. The 7 is not used, because position 1 has its own range 2-5;
    // the indices are not consumed in sequence.
    const Layers specs = {{-1, -1}, {2, 5}, {-1, -1}, {-6, -6}};
    EXPECT_EQ((Layers{{4, 4}, {2, 5}, {8, 8}, {-6, -6}}), resolveLayerSpecs(specs, {4, 7, 8}));
    try {
        // Position 2 needs a third index. ADD_FAILURE reports the case where nothing is thrown, as
        // the catch block alone would then never run.
        resolveLayerSpecs(specs, {4, 7});
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("given iteration state is insufficient to resolve all iterations in given layer spec", e.what());
    }
    // Without a -1 layer no index is needed, so even an empty list is sufficient.
    EXPECT_EQ((Layers{{2, 5}}), resolveLayerSpecs({{2, 5}}, {}));
}

TEST(LayerSpecsTest, SplitAndPair)
{
    // The inverted range 3-1 is kept as given; splitting and pairing neither reorder nor reject
    // it.
    const Layers specs = {{1, 2}, {-6, -6}, {3, 1}};
    const auto [starts, ends] = splitLayerSpecs(specs);
    EXPECT_EQ((Indices{1, -6, 3}), starts);
    EXPECT_EQ((Indices{2, -6, 1}), ends);
    EXPECT_EQ(specs, startEndIndicesToLayerSpecs(starts, ends));
    try {
        startEndIndicesToLayerSpecs({1, 2}, {1});
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with "
                     "different sizes!",
                     e.what());
    }
}

} // namespace
} // namespace ravlinrules_52_0
