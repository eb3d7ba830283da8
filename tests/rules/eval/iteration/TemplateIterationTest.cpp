// Iterations over templates against a small data store: clipping, pruning, group layers and the identifiers
// they yield.
#include "rules/eval/iteration/TemplateIteration.h"

#include "rules/eval/iteration/InstanceIterator.h"
#include "rules/eval/iteration/IterationRanges.h"
#include "rules/eval/iteration/LayerIteration.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/iteration/TemplateText.h"
#include "rules/eval/store/RtDataStore.h"
#include "tests/rules/eval/MetadatenVon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Builder = SemanticIndexTemplateBuilder;
using Indices = std::vector<std::int32_t>;
using testing::KleineRegelmenge;
using testing::metadaten;

// Walks a fresh iterator to its end and keeps the identifiers in visiting order, so a test can
// check their number and their sequence. The iteration is only read, so the same object can be
// walked again, as the pruning test does.
std::vector<RtInternalIdentifier> instancesOf(const TemplateIteration& iteration)
{
    std::vector<RtInternalIdentifier> found;
    InstanceIterator instances = iteration.instances();
    while (instances.hasNext()) {
        found.push_back(instances.next());
    }
    return found;
}

// In the layers the USB number stands in front of the indices: Posten with indices {1, 2} and USB
// 2 becomes {2, 1, 2}. getIndices() leaves the USB number out.
std::vector<Indices> layersOf(const std::vector<RtInternalIdentifier>& identifiers)
{
    std::vector<Indices> layers;
    for (const RtInternalIdentifier& identifier : identifiers) {
        layers.push_back(identifier.getLayers());
    }
    return layers;
}

template <typename Regeln>
class IterationOver : public ::testing::Test {
protected:
    // Takes the USB number last, though it comes first among the layers. The value is a filler;
    // the tests that call this look at the positions.
    void stored(const std::string& name, Indices indices, std::int32_t usb)
    {
        const RtInternalIdentifier identifier(name, std::move(indices), usb);
        store.registriereWert(identifier, "1", "1");
        store.registriereInstanz(identifier);
    }

    // Must stay above store: members are initialised in declaration order, and the store's
    // initialiser already passes regeln to metadaten().
    Regeln regeln;
    RtDataStore store{metadaten(regeln), nullptr, nullptr};
};

using TemplateIterationTest = IterationOver<fixture::Regelmenge>;
// Groups two layers deep, which the shared rule set does not have.
using TemplateIterationDeepGroups = IterationOver<KleineRegelmenge>;

TEST_F(TemplateIterationTest, RelativeTemplatesClipTheirRowByTheHighestLastIndex)
{
    stored("Posten", {1, 6}, 2);
    stored("KindNr", {1, 3, 1}, 1);
    // Layers: USB 1-9, index 1-9, rows 1-30.
    TemplateIteration relative(Builder().setName("Posten").setUsbLayer(1, 9).addLayer(1, 9).addLayer(1, 30)
                                   .setRelative(true).build());
    ASSERT_TRUE(relative.isRelative());
    EXPECT_TRUE(relative.limitLayers(store, 0));
    EXPECT_EQ((Indices{1, 1, 1}), relative.getRanges().getStarts());
    // USB 9 is cut to the highest stored USB number 2, index 9 to 1, and the rows from 30 to 6,
    // the larger of the last indices 6 and 1. The 3 in the middle of KindNr plays no part. The
    // count is 2 * 1 * 6 = 12.
    EXPECT_EQ((Indices{2, 1, 6}), relative.getRanges().getEnds());
    EXPECT_EQ(12, relative.expectedCount());
}

TEST_F(TemplateIterationTest, AbsoluteTemplatesClipEveryLayerByTheLayerMaxima)
{
    stored("Posten", {1, 6}, 2);
    stored("KindNr", {1, 3, 1}, 1);
    // The store counts a field's last layer only in the highest last index, so the maxima end at layer 2
    // (the children's group, 3) and a deeper layer counts 1.
    TemplateIteration absolute(
        Builder().setName("/Hof/Kind/Nr").setUsbLayer(1, 9).addLayer(1, 9).addLayer(1, 9).addLayer(1, 30).build());
    ASSERT_FALSE(absolute.isRelative());
    EXPECT_TRUE(absolute.limitLayers(store, 0));
    EXPECT_EQ((Indices{2, 1, 3, 1}), absolute.getRanges().getEnds());

    TemplateIteration fromLayerTwo(
        Builder().setName("/Hof/Kind/Nr").setUsbLayer(1, 9).addLayer(1, 9).addLayer(1, 9).addLayer(1, 30).build());
    // Layer 0 is the USB layer, so a start at 2 leaves the USB range and the first index at 9 and
    // cuts just the two layers behind them.
    EXPECT_TRUE(fromLayerTwo.limitLayers(store, 2));
    EXPECT_EQ((Indices{9, 9, 3, 1}), fromLayerTwo.getRanges().getEnds());
}

TEST_F(TemplateIterationTest, UsbAndLastLayerLimits)
{
    stored("Posten", {1, 6}, 2);
    TemplateIteration iteration(parseTemplate("Posten@1-5@1@1-40").getDefinition());
    EXPECT_TRUE(iteration.firstLayerIsRange());
    EXPECT_TRUE(iteration.isRange(2));
    // Layer 1 is the fixed index 1. Layer 3 lies behind the last of the three layers and is
    // answered with false, not with an exception.
    EXPECT_FALSE(iteration.isRange(1));
    EXPECT_FALSE(iteration.isRange(3));
    // The result tells whether the call changed the range: the first call cuts 5 to 2, the second
    // finds 2 already there.
    EXPECT_TRUE(iteration.limitUsbLayer(store));
    EXPECT_FALSE(iteration.limitUsbLayer(store));
    EXPECT_TRUE(iteration.limitLastLayer(store));
    EXPECT_EQ((Indices{2, 1, 6}), iteration.getRanges().getEnds());

    // Fixed layers are never cut.
    TemplateIteration fixed(parseTemplate("Posten@4@1@9").getDefinition());
    EXPECT_FALSE(fixed.limitLayers(store, 0));
    EXPECT_EQ((Indices{4, 1, 9}), fixed.getRanges().getEnds());
}

TEST_F(TemplateIterationTest, ShorterTableIsWalkedToTheLongestTablesLastRow)
{
    for (std::int32_t row = 1; row <= 5; ++row) {
        stored("Posten", {1, row}, 1);
    }
    stored("Lagermenge", {1, 1}, 1);
    stored("Lagermenge", {1, 2}, 1);

    // An aggregation over the notes: the rows are clipped at 5, the highest last index of any field, not at
    // the notes' own 2, so the walk meets three rows that do not exist.
    TemplateIteration notes(
        Builder().setName("Lagermenge").setUsbLayer(1).addLayer(1).addLayer(1, 20).setRelative(true).build());
    notes.limitLayers(store, 0);
    const std::vector<RtInternalIdentifier> rows = instancesOf(notes);
    ASSERT_EQ(5u, rows.size());
    std::vector<bool> exists;
    for (const RtInternalIdentifier& row : rows) {
        exists.push_back(store.existiert(row, false));
    }
    EXPECT_EQ((std::vector<bool>{true, true, false, false, false}), exists);
}

TEST_F(TemplateIterationTest, PruningFollowsTheStoredInstances)
{
    stored("Posten", {1, 7}, 2);
    stored("Posten", {1, 15}, 2);
    stored("Posten", {2, 4}, 3);
    TemplateIteration iteration(parseTemplate("Posten@1-3@1-2@1-20").getDefinition());
    EXPECT_EQ(120, iteration.expectedCount());
    EXPECT_EQ(120u, instancesOf(iteration).size());

    // With pruning, a step moves to the next stored value of the deepest layer that has one and
    // puts the layers below it back to their starts. From {1, 1, 1} nothing follows under USB 1,
    // so the USB number moves to 2 and gives {2, 1, 1}; then come the stored rows 7 and 15. Such
    // combinations at the starts are visited although nothing is stored there, so pruned results
    // can still name rows that do not exist.
    iteration.enablePruning(store);
    EXPECT_EQ((std::vector<Indices>{{1, 1, 1}, {2, 1, 1}, {2, 1, 7}, {2, 1, 15}, {3, 1, 1}, {3, 2, 1}, {3, 2, 4}}),
              layersOf(instancesOf(iteration)));
    // The expected count stays that of the ranges.
    EXPECT_EQ(120, iteration.expectedCount());

    // Few combinations: pruning stays off.
    TemplateIteration small(parseTemplate("Posten@2@1@1-20").getDefinition());
    // The 20 combinations are walked in full. A pruned walk would have visited rows 1, 7 and 15
    // alone.
    small.enablePruning(store);
    EXPECT_EQ(20u, instancesOf(small).size());
}

TEST_F(TemplateIterationTest, InstancesCarryColumnAndTheParentsSpec)
{
    const IterationState state({2, 1}, "Gruppe");
    TemplateIteration named(parseTemplate("Posten@e@e@1-2->Kurz#\"Zeilen\"").getDefinition(), state);
    const std::vector<RtInternalIdentifier> found = instancesOf(named);
    ASSERT_EQ(2u, found.size());
    // Identifiers compare equal whatever their column: the expected one has an empty column, the
    // found one has Kurz. Hence the separate check of getSpalte().
    EXPECT_EQ(RtInternalIdentifier("Posten", {1, 2}, 2, SemanticIndexSpec(std::string("Zeilen")), ""), found[1]);
    EXPECT_EQ("Kurz", found[1].getSpalte());

    // A defined parent resolves in the iteration's state.
    TemplateIteration defined(parseTemplate("Posten@e@e@1-2#/Hof/Kind@e@e").getDefinition(), state);
    const RtInternalIdentifier first = defined.firstIdentifier();
    ASSERT_TRUE(first.getSemanticIndexSpec().isIdentifier());
    EXPECT_EQ(RtInternalIdentifier("/Hof/Kind", {1}, 2), *first.getSemanticIndexSpec().getIdentifier());
    EXPECT_EQ((Indices{1, 1}), first.getIndices());
}

TEST_F(TemplateIterationTest, GroupLayerYieldsTheWholeGroupWithTheGroupValue)
{
    const IterationState state({1, 1}, "Alma");
    // The layer -6 marks a group in the template and appears as -4 in the identifiers. The indices
    // no longer tell which group is meant, so the state's name moves into the spec. The group
    // counts as one step, and the two rows give two identifiers.
    TemplateIteration group(parseTemplate("KindVorname@e@e@-6@1-2").getDefinition(), state);
    const std::vector<RtInternalIdentifier> found = instancesOf(group);
    ASSERT_EQ(2u, found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ((Indices{1, -4, static_cast<std::int32_t>(i) + 1}), found[i].getIndices());
        EXPECT_EQ(SemanticIndexSpec(std::string("Alma")), found[i].getSemanticIndexSpec());
    }
    // Without a group value there is nothing to walk, and the first identifier falls back to index 1.
    TemplateIteration noValue(parseTemplate("KindVorname@1@1@-6@1-2").getDefinition());
    EXPECT_TRUE(instancesOf(noValue).empty());
    EXPECT_EQ((Indices{1, 1, 1}), noValue.firstIdentifier().getIndices());
}

TEST_F(TemplateIterationTest, IterationFromAnIdentifier)
{
    const IterationState state({3, 4}, "");
    const RtInternalIdentifier inner("Zeile", {4}, 3);
    // An index of -1 is filled from the state by position, counting the USB number as 0: the first
    // index takes entry 1 of {3, 4}, which is 4. The USB number 3 and the row 2 are the
    // identifier's own. No layer is a range, so the count is 1.
    TemplateIteration relative(
        RtInternalIdentifier("Posten", {-1, 2}, 3, SemanticIndexSpec(&inner), "Kurz"), state);
    EXPECT_TRUE(relative.isRelative());
    EXPECT_EQ(1, relative.expectedCount());
    const RtInternalIdentifier only = relative.firstIdentifier();
    EXPECT_EQ((Indices{3, 4, 2}), only.getLayers());
    EXPECT_EQ("Kurz", only.getSpalte());
    ASSERT_TRUE(only.getSemanticIndexSpec().isIdentifier());
    EXPECT_EQ(inner, *only.getSemanticIndexSpec().getIdentifier());

    EXPECT_FALSE(TemplateIteration(RtInternalIdentifier("/Hof/Posten", {1, 2}, 3), state).isRelative());
}

TEST_F(TemplateIterationTest, UseParentStateTakesTheEnclosingIteration)
{
    const IterationState outer({2, 1, 5}, "Aussen");
    // The inner state has one entry, too few for the definition's two layers of -1, so the walk
    // can succeed only through the outer state it points to.
    const IterationState inner({1}, "Innen", &outer);
    const TemplateDefinition definition = Builder()
                                              .setName("Posten")
                                              .setUsbLayer(-1)
                                              .addLayer(-1)
                                              .addLayer(1, 2)
                                              .setUseParentState(true)
                                              .setParent(Builder().setName("/Hof").setUsbLayer(-1).build())
                                              .build();
    TemplateIteration iteration(definition, inner);
    const std::vector<RtInternalIdentifier> found = instancesOf(iteration);
    ASSERT_EQ(2u, found.size());
    // USB 2 and index 1 come from the outer state, the row 2 from the range. The parent template
    // is resolved in the outer state too; in the inner one its USB number would be 1.
    EXPECT_EQ((Indices{2, 1, 2}), found[1].getLayers());
    EXPECT_EQ(RtInternalIdentifier("/Hof", {}, 2), *found[1].getSemanticIndexSpec().getIdentifier());

    EXPECT_THROW(TemplateIteration(definition, outer), std::invalid_argument);
}

TEST_F(TemplateIterationTest, CopiesOwnTheirRanges)
{
    stored("Posten", {1, 3}, 1);
    TemplateIteration original(parseTemplate("Posten@1@1@1-9").getDefinition());
    TemplateIteration copy = original;
    // Cuts the original's rows from 9 to 3. The copy made before keeps 9, and the assignment below
    // takes over the cut range.
    original.limitLastLayer(store);
    EXPECT_EQ(3, original.expectedCount());
    EXPECT_EQ(9, copy.expectedCount());
    copy = original;
    EXPECT_EQ(3u, instancesOf(copy).size());
}

// Group layers whose values come from the index fields of the store.
TEST_F(TemplateIterationDeepGroups, GroupValuesComeFromTheIndexFieldsUnderTheCurrentIndices)
{
    // The store was built with the fixture, so these entries join the rule set after
    // metadaten(regeln) was called. The box container names Nr, the field whose values stand for
    // its boxes.
    regeln.container("/Hof/Stall").container("/Hof/Stall/Box", {"/Hof/Stall/Box/Nr"});
    regeln.feld({"/Hof/Stall/Box/Nr", "BoxNr", {1, 4, 6, 1}, true});
    for (const auto& [stall, box, nummer] : {std::tuple{2, 1, "B1"}, {2, 3, "B3"}, {3, 1, "C1"}}) {
        const RtInternalIdentifier identifier("BoxNr", {1, stall, box, 1}, IndexCode::None);
        store.registriereWert(identifier, nummer, nummer);
    }
    // Layers: USB, form, stall 1-3, box group, row.
    for (const bool pruned : {false, true}) {
        // A null prefix index means a walk without pruning. Both passes must visit the same
        // combinations, since the groups come from the index field values either way. The stall is
        // the one layer with a range.
        const IterationRanges ranges({-2, 1, 1, -6, 1}, {-2, 1, 3, -6, 1}, pruned ? &store.getPraefixIndex() : nullptr,
                                     {"BoxNr"}, &store);
        LayerIteration iteration(ranges);
        std::vector<std::pair<std::int32_t, std::string>> visited;
        while (iteration.hasNext()) {
            const IterationState state = iteration.next();
            // Position 2 is the stall, as the USB number is position 0. The box shows up as its
            // value, which the state carries as template name.
            visited.emplace_back(state.getIndex(2), state.getTemplateName());
        }
        // Stall 1 holds no box: no combination there.
        EXPECT_EQ((std::vector<std::pair<std::int32_t, std::string>>{{2, "B1"}, {2, "B3"}, {3, "C1"}}), visited)
            << pruned;
    }
    // The identifier of a combination names the group by its value, which the store resolves.
    TemplateIteration boxes(parseTemplate("BoxNr@-2@1@2@-6@1").getDefinition(), IterationState({}, "B3"));
    const RtInternalIdentifier reference = boxes.firstIdentifier();
    EXPECT_EQ((Indices{1, 2, -4, 1}), reference.getIndices());
    // Under stall 2 the value B3 leads to box 3, so the lookup finds the entry stored at {1, 2, 3,
    // 1}.
    EXPECT_EQ("B3", store.getWert(reference));
}

TEST_F(TemplateIterationTest, GroupLayerOverSparseFarmsWithAndWithoutPruning)
{
    // Children of farm 2 only; farm 1 has none.
    for (const auto& [kind, nummer] : {std::pair{2, "1"}, {5, "3"}}) {
        // Indices 2 and 5 carry the values 1 and 3, so a walk that reported the index in place of
        // the value would fail the comparison below.
        const RtInternalIdentifier identifier("KindNr", {2, kind, 1}, IndexCode::None);
        store.registriereWert(identifier, nummer, nummer);
        store.registriereInstanz(identifier);
    }
    // Layers: USB, farm 1-2, the children's group, row.
    for (const bool pruned : {false, true}) {
        const IterationRanges ranges({-2, 1, -6, 1}, {-2, 2, -6, 1}, pruned ? &store.getPraefixIndex() : nullptr,
                                     {"KindNr"}, &store);
        LayerIteration iteration(ranges);
        std::vector<std::pair<std::int32_t, std::string>> visited;
        while (iteration.hasNext()) {
            const IterationState state = iteration.next();
            visited.emplace_back(state.getIndex(1), state.getTemplateName());
        }
        EXPECT_EQ((std::vector<std::pair<std::int32_t, std::string>>{{2, "1"}, {2, "3"}}), visited) << pruned;
    }
    TemplateIteration kinder(parseTemplate("KindNr@-2@2@-6@1").getDefinition(), IterationState({}, "3"));
    const RtInternalIdentifier reference = kinder.firstIdentifier();
    EXPECT_EQ((Indices{2, -4, 1}), reference.getIndices());
    EXPECT_EQ("3", store.getWert(reference));
}

TEST_F(TemplateIterationTest, ResolvedGroupReferenceIsLookedUpThroughTheIndexFieldValues)
{
    for (const auto& [kind, nummer, vorname] : {std::tuple{1, "Alma", "Alma Rendel"}, {2, "Bert", "Bert Rendel"}}) {
        // KindNr holds the text that names the group, while KindVorname holds a longer one for the
        // same child. Matching the group value against KindVorname itself would find nothing.
        store.registriereWert({"KindNr", {1, kind, 1}, IndexCode::None}, nummer, nummer);
        store.registriereWert({"KindVorname", {1, kind, 1}, IndexCode::None}, vorname, vorname);
    }
    const TemplateDefinition vorname = parseTemplate("KindVorname@-2@1@-6@1").getDefinition();
    const struct {
        std::string gruppe;
        std::string wert;
    } cases[] = {{"Bert", "Bert Rendel"}, {"Alma", "Alma Rendel"}, {"Carla", ""}};
    // One definition is resolved once for each group value. The indices come out the same each
    // time, so the lookup depends on the spec alone. A value that no child has leads to an empty
    // text and not to an exception.
    for (const auto& c : cases) {
        const RtInternalIdentifier reference = resolve(vorname, IterationState({}, c.gruppe));
        EXPECT_EQ((Indices{1, -4, 1}), reference.getIndices());
        EXPECT_EQ(c.wert, store.getWert(reference)) << c.gruppe;
    }
}

} // namespace
} // namespace ravlinrules_52_0
