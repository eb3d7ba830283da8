/*
 * Tests the immutable-looking result of the builder: name, layers, column, flags, filter and
 * parent template of a definition. Builder calls are chained and end in build(); definitions can
 * also come from an identifier or be taken over from another definition. Layer 0 is the USB layer
 * and the added layers follow it. Definitions and templates serve as map keys, so much of the code
 * checks that ordering and equality agree and which members they ignore. A parent is itself a
 * template, which may be empty, a definition or a named spec.
 */
#include "rules/eval/iteration/TemplateDefinition.h"

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/IterationFilter.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Builder = SemanticIndexTemplateBuilder;
using Layers = std::vector<LayerSpec>;

// Needed only as an object with an address: the tests check whether a definition carries the
// filter, not what it accepts.
class AcceptAll : public IterationFilter {
public:
    bool accept(const IterationState*) override { return true; }
};

TEST(TemplateDefinitionTest, DefaultDefinitionHasNoParentAndNoNameMode)
{
    // A default definition has one layer, {-2, -2}, and its name mode is unset, which is neither
    // relative nor the absolute mode that a built definition gets.
    const TemplateDefinition definition;
    EXPECT_EQ(nullptr, definition.getParentTemplate());
    EXPECT_TRUE(definition.isNameModeUnset());
    EXPECT_FALSE(definition.isRelative());
    EXPECT_FALSE(definition.isRepeatable());
    EXPECT_EQ((Layers{{-2, -2}}), definition.getAllLayerSpecs());
}

TEST(TemplateDefinitionTest, BuilderSetsEveryMember)
{
    AcceptAll filter;
    // A layer given as one number gets equal start and end, so 2 is stored as {2, 2}. Only the
    // layer 1-3 makes this definition repeatable.
    const TemplateDefinition definition = Builder()
                                              .setName("/Kasse/Posten")
                                              .setUsbLayer(-1)
                                              .addLayer(2)
                                              .addLayer(1, 3)
                                              .setSpalte("Kurz")
                                              .setFilter(&filter)
                                              .setUseParentState(true)
                                              .setParent("Zeilen")
                                              .build();
    EXPECT_EQ("/Kasse/Posten", definition.getName());
    EXPECT_EQ((Layers{{-1, -1}, {2, 2}, {1, 3}}), definition.getAllLayerSpecs());
    EXPECT_EQ("Kurz", definition.getSpalte());
    EXPECT_EQ(&filter, definition.getFilter());
    EXPECT_TRUE(definition.getUseParentState());
    EXPECT_TRUE(definition.isRepeatable());
    EXPECT_EQ(TemplateDefinition::kNameModeAbsolute, definition.getNameMode());
    ASSERT_NE(nullptr, definition.getParentTemplate());
    // A parent given as plain text is stored as a spec with that name, not as a definition.
    EXPECT_EQ(SemanticIndexTemplate::kSpec, definition.getParentTemplate()->getKind());
    EXPECT_EQ("Zeilen", definition.getParentTemplate()->getSpec().getName());
}

TEST(TemplateDefinitionTest, RelativeFlagGivesNameModeOne)
{
    // The leading slash does not matter here: the flag alone makes "/A" relative.
    EXPECT_EQ(TemplateDefinition::kNameModeRelative, Builder().setName("/A").setRelative(true).build().getNameMode());
    EXPECT_TRUE(Builder().setName("Feld").setRelative(true).build().isRelative());
    // The flag, not the name, decides for built definitions.
    EXPECT_FALSE(Builder().setName("Feld").build().isRelative());
}

TEST(TemplateDefinitionTest, RepeatableWhenAnyLayerIsARange)
{
    // Repeatable means that start and end differ in some layer, the USB layer included. -6 and -1
    // are single values and do not count, while 3-1 does, although it is an empty range.
    EXPECT_FALSE(Builder().setUsbLayer(1).addLayer(-6).addLayer(-1).build().isRepeatable());
    EXPECT_TRUE(Builder().setUsbLayer(1, 2).addLayer(1).build().isRepeatable());
    EXPECT_TRUE(Builder().setUsbLayer(1).addLayer(1).addLayer(3, 1).build().isRepeatable());
}

TEST(TemplateDefinitionTest, DefinitionFromIdentifier)
{
    // The identifier's USB 3 becomes layer 0 and its indices 2 and 5 follow as single values, so
    // the result is not repeatable.
    const TemplateDefinition relative =
        TemplateDefinition::fromIdentifier(RtInternalIdentifier("Betrag", {2, 5}, 3, SemanticIndexSpec(), "Kurz"));
    EXPECT_EQ("Betrag", relative.getName());
    EXPECT_EQ((Layers{{3, 3}, {2, 2}, {5, 5}}), relative.getAllLayerSpecs());
    EXPECT_EQ("Kurz", relative.getSpalte());
    EXPECT_TRUE(relative.isRelative());
    EXPECT_FALSE(relative.isRepeatable());

    // Unlike with the builder, the name decides here: with a leading slash the definition is
    // absolute, without one it is relative.
    EXPECT_FALSE(TemplateDefinition::fromIdentifier(RtInternalIdentifier("/Hof/Betrag", {1}, -2)).isRelative());
}

TEST(TemplateDefinitionTest, TakeFromKeepsTheBuildersParentAndFilter)
{
    AcceptAll filter;
    const TemplateDefinition source = Builder()
                                          .setName("/A/B")
                                          .setUsbLayer(1, 4)
                                          .addLayer(-1)
                                          .setSpalte("Lang")
                                          .setRelative(true)
                                          .setUseParentState(true)
                                          .setFilter(&filter)
                                          .setParent("Quelle")
                                          .build();
    // The parent set before takeFrom survives, and the source's "Quelle" is not taken over. The
    // filter is not copied either, so a caller who wants it must set it again.
    const TemplateDefinition taken = Builder().setParent("Eigen").takeFrom(source).build();
    EXPECT_EQ("/A/B", taken.getName());
    EXPECT_EQ((Layers{{1, 4}, {-1, -1}}), taken.getAllLayerSpecs());
    EXPECT_EQ("Lang", taken.getSpalte());
    EXPECT_TRUE(taken.isRelative());
    EXPECT_TRUE(taken.getUseParentState());
    EXPECT_EQ(nullptr, taken.getFilter());
    EXPECT_EQ("Eigen", taken.getParentTemplate()->getSpec().getName());
}

TEST(TemplateDefinitionTest, ResolveCurrentFixesTheCurrentLayers)
{
    // Only the added layers holding -1 become 7. The USB layer keeps its -1, and the range 2-3 and
    // the -6 are left alone.
    const TemplateDefinition definition =
        Builder().setUsbLayer(-1).addLayer(-1).addLayer(2, 3).addLayer(-1).addLayer(-6).resolveCurrent(7).build();
    EXPECT_EQ((Layers{{-1, -1}, {7, 7}, {2, 3}, {7, 7}, {-6, -6}}), definition.getAllLayerSpecs());
}

TEST(TemplateDefinitionTest, CopiesOwnTheirParent)
{
    // The source lives on the heap so that it can be destroyed while the copy remains in use.
    auto source = std::make_unique<TemplateDefinition>(
        Builder().setName("/A/B").setParent(Builder().setName("/A").setUsbLayer(-1).build()).build());
    const TemplateDefinition copy = *source;
    const SemanticIndexTemplate* sourceParent = source->getParentTemplate();
    source.reset();
    ASSERT_NE(nullptr, copy.getParentTemplate());
    // Different addresses show that the parent was cloned. A shared pointer would dangle after the
    // reset above; the old address is only compared, not followed.
    EXPECT_NE(sourceParent, copy.getParentTemplate());
    EXPECT_EQ("/A", copy.getParentTemplate()->getDefinition().getName());
}

TEST(TemplateDefinitionTest, OrderDistinguishesEveryMemberButFilterAndRepeatable)
{
    // The entries after base each change one setting of it, such as the name, the USB end, the
    // number of layers or the parent; the last one is a default definition. A member left out of
    // the comparison would make its entry equal to base.
    const TemplateDefinition base = Builder().setName("/A/B").setUsbLayer(1).addLayer(2).build();
    const std::vector<TemplateDefinition> distinct = {
        base,
        Builder().setName("/A/C").setUsbLayer(1).addLayer(2).build(),
        Builder().setName("/A/B").setUsbLayer(1, 2).addLayer(2).build(),
        Builder().setName("/A/B").setUsbLayer(1).addLayer(3).build(),
        Builder().setName("/A/B").setUsbLayer(1).addLayer(2).addLayer(1).build(),
        Builder().setName("/A/B").setUsbLayer(1).addLayer(2).setParent("P").build(),
        Builder().setName("/A/B").setUsbLayer(1).addLayer(2).setSpalte("S").build(),
        Builder().setName("/A/B").setUsbLayer(1).addLayer(2).setRelative(true).build(),
        Builder().setName("/A/B").setUsbLayer(1).addLayer(2).setUseParentState(true).build(),
        TemplateDefinition(),
    };
    std::map<TemplateDefinition, std::size_t> keyed;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        keyed.emplace(distinct[i], i);
    }
    // The map drops a key that is equivalent to an existing one, so a smaller size would mean that
    // the order failed to tell two definitions apart.
    EXPECT_EQ(distinct.size(), keyed.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        EXPECT_EQ(i, keyed.at(distinct[i]));
        for (std::size_t j = 0; j < distinct.size(); ++j) {
            // Equality must hold only for an entry with itself, in step with the map's order. The
            // next check demands that no two entries are each less than the other, as std::map
            // requires of its keys.
            EXPECT_EQ(i == j, distinct[i] == distinct[j]) << i << " " << j;
            EXPECT_FALSE(distinct[i] < distinct[j] && distinct[j] < distinct[i]);
        }
    }

    AcceptAll filter;
    // The filter takes no part in equality, so two definitions that differ only there collide as
    // map keys.
    EXPECT_EQ(base, Builder().setName("/A/B").setUsbLayer(1).addLayer(2).setFilter(&filter).build());
    // An absent parent orders first; a built definition has a parent, even an empty one.
    TemplateDefinition unnamed;
    EXPECT_TRUE(unnamed < Builder().setUsbLayer(-2).build());
}

TEST(TemplateDefinitionTest, OrderLooksAtTheNameFirst)
{
    // The USB layers 9 and 1 would give the opposite order, so the result shows that the name is
    // compared first.
    const TemplateDefinition a = Builder().setName("/A").setUsbLayer(9).build();
    const TemplateDefinition b = Builder().setName("/B").setUsbLayer(1).build();
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // With equal names and equal starts, the ends 2 and 3 decide.
    const TemplateDefinition lowUsbEnd = Builder().setName("/A").setUsbLayer(1, 2).build();
    const TemplateDefinition highUsbEnd = Builder().setName("/A").setUsbLayer(1, 3).build();
    EXPECT_TRUE(lowUsbEnd < highUsbEnd);
    // A definition with the parent flag does not order before the same one without it.
    EXPECT_FALSE(Builder().setName("/A").setUseParentState(true).build() <
                 Builder().setName("/A").setUseParentState(false).build());
}

TEST(TemplateDefinitionTest, TemplatesOrderByKindSpecAndDefinition)
{
    // The kind decides first: empty, then definition, then named spec. Within the last kind the
    // names are compared.
    const SemanticIndexTemplate empty;
    const SemanticIndexTemplate defined(Builder().setName("/A").build());
    const SemanticIndexTemplate named = SemanticIndexTemplate::fromName("Zeilen");
    EXPECT_TRUE(empty < defined);
    EXPECT_TRUE(defined < named);
    EXPECT_TRUE(SemanticIndexTemplate::fromName("A") < SemanticIndexTemplate::fromName("B"));
    // Two templates built separately are equal if their content is equal; identity plays no part.
    EXPECT_EQ(named, SemanticIndexTemplate::fromName("Zeilen"));
    EXPECT_NE(defined, SemanticIndexTemplate(Builder().setName("/B").build()));
}

TEST(TemplateDefinitionTest, TemplatesFromSpecs)
{
    EXPECT_EQ(SemanticIndexTemplate::kEmpty, SemanticIndexTemplate::fromSpec(SemanticIndexSpec()).getKind());
    const SemanticIndexTemplate named = SemanticIndexTemplate::fromSpec(SemanticIndexSpec(std::string("Gruppe")));
    EXPECT_EQ(SemanticIndexTemplate::kSpec, named.getKind());
    EXPECT_EQ("Gruppe", named.getSpec().getName());

    const RtInternalIdentifier inner("Zeile", {3}, 1);
    // The spec refers to the identifier by pointer. fromSpec turns it into a definition with the
    // USB 1 as layer 0, and the resulting template no longer has a spec of its own.
    const SemanticIndexTemplate fromIdentifier = SemanticIndexTemplate::fromSpec(SemanticIndexSpec(&inner));
    ASSERT_EQ(SemanticIndexTemplate::kDefinition, fromIdentifier.getKind());
    EXPECT_TRUE(fromIdentifier.getSpec().isNone());
    EXPECT_EQ((Layers{{1, 1}, {3, 3}}), fromIdentifier.getDefinition().getAllLayerSpecs());
    EXPECT_TRUE(fromIdentifier.getDefinition().isRelative());

    // The cast selects the constructor for identifiers. A spec with a null identifier yields an
    // empty template, just like a default spec, instead of a definition.
    const SemanticIndexSpec withoutIdentifier(static_cast<const RtInternalIdentifier*>(nullptr));
    EXPECT_EQ(SemanticIndexTemplate::kEmpty, SemanticIndexTemplate::fromSpec(withoutIdentifier).getKind());
}

} // namespace
} // namespace ravlinrules_52_0
