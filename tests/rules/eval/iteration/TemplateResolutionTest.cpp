/*
 * Checks how a template without ranges becomes one identifier under an iteration state. A text is
 * parsed and its definition goes to resolve() with the state: layers marked e take the state's
 * entry at their own position, and a group takes its spec from the parent template or, if that
 * gives none, from the state's name. identifierFor() needs no template and builds the identifier
 * from a name and the state, whose first entry is the USB number. Ranges, states that are too
 * short and bad slices end in std::invalid_argument.
 */
#include "rules/eval/iteration/TemplateResolution.h"

#include "rules/eval/identifiers/SemanticIndex.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/iteration/TemplateText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Builder = SemanticIndexTemplateBuilder;
using Indices = std::vector<std::int32_t>;

// As a std::string it makes EXPECT_EQ against e.what() compare the characters and not two
// pointers.
const std::string kShortStateText = "given iteration state is insufficient to resolve all iterations in given layer spec";

// Position counts, not order of use: with the state {4, 7, 9}, e@-6@e gives USB 4 and {-4, 9}, so
// the group skips the 7. Each -6 becomes -4, and a group takes the state's name as its spec. The
// layers -2@2@3 come out unchanged.
TEST(TemplateResolutionTest, SpecialIndicesOfTheLayers)
{
    const IterationState state({4, 7, 9}, "Gruppe");
    const struct {
        std::string text;
        std::int32_t usb;
        Indices indices;
        std::string specName; // empty: no spec
    } cases[] = {
        {"/A/B@e@e@e", 4, {7, 9}, ""},
        {"/A/B@-2@2@3", -2, {2, 3}, ""},
        {"/A/B@e@-6@e", 4, {-4, 9}, "Gruppe"},
        {"/A/B@e@e@-4", 4, {7, -4}, "Gruppe"},
        {"/A/B@e@-6@-6", 4, {-4, -4}, "Gruppe"},
        {"/A/B@0@0", 0, {0}, ""},
        {"/A/B@5", 5, {}, ""},
    };
    for (const auto& c : cases) {
        const RtInternalIdentifier resolved = resolve(parseTemplate(c.text).getDefinition(), state);
        EXPECT_EQ("/A/B", resolved.getName()) << c.text;
        EXPECT_EQ(c.usb, resolved.getUsb()) << c.text;
        EXPECT_EQ(c.indices, resolved.getIndices()) << c.text;
        if (c.specName.empty()) {
            EXPECT_TRUE(resolved.getSemanticIndexSpec().isNone()) << c.text;
        } else {
            EXPECT_TRUE(resolved.getSemanticIndexSpec().isName()) << c.text;
            EXPECT_EQ(c.specName, resolved.getSemanticIndexSpec().getName()) << c.text;
        }
    }
}

TEST(TemplateResolutionTest, ColumnTravelsWithTheIdentifier)
{
    const RtInternalIdentifier resolved =
        resolve(parseTemplate("/A/B@1@2->Bezeichnung").getDefinition(), IterationState());
    EXPECT_EQ("Bezeichnung", resolved.getSpalte());
}

TEST(TemplateResolutionTest, ParentTemplateGivesTheSpec)
{
    const IterationState state({2, 5}, "Gruppe");

    // A spec template hands its own spec on, even to a group reference.
    const RtInternalIdentifier named = resolve(parseTemplate("/A/B@e@-4#\"Zeilen\"").getDefinition(), state);
    EXPECT_EQ("Zeilen", named.getSemanticIndexSpec().getName());

    // A defined parent yields an identifier spec resolved in the same state.
    const RtInternalIdentifier byIdentifier = resolve(parseTemplate("/A/B@e@-4#/A/K@e@e").getDefinition(), state);
    ASSERT_TRUE(byIdentifier.getSemanticIndexSpec().isIdentifier());
    const RtInternalIdentifier* inner = byIdentifier.getSemanticIndexSpec().getIdentifier();
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(RtInternalIdentifier("/A/K", {5}, 2), *inner);

    // The empty parent of a plain text yields none, so the group gets the state's name.
    const RtInternalIdentifier plain = resolve(parseTemplate("/A/B@e@-4").getDefinition(), state);
    EXPECT_EQ(SemanticIndexSpec(std::string("Gruppe")), plain.getSemanticIndexSpec());
}

// An empty template gives no spec, and a name gives itself even without a state. A definition
// needs a state that is not empty: otherwise the result is none and not an exception, even for
// /A/K@1@2, whose layers are fixed.
TEST(TemplateResolutionTest, SpecForByKindAndState)
{
    const IterationState state({3, 1}, "");
    EXPECT_TRUE(SemanticIndexTemplate().specFor(state).isNone());
    EXPECT_EQ("Zeilen", SemanticIndexTemplate::fromName("Zeilen").specFor(IterationState()).getName());

    const SemanticIndexTemplate defined(parseTemplate("/A/K@e@e").getDefinition());
    EXPECT_TRUE(defined.specFor(IterationState()).isNone());
    // A state with only a template name is not empty.
    const SemanticIndexTemplate fixed(parseTemplate("/A/K@1@2").getDefinition());
    EXPECT_TRUE(fixed.specFor(IterationState()).isNone());
    EXPECT_TRUE(fixed.specFor(IterationState({}, "Gruppe")).isIdentifier());
    const SemanticIndexSpec spec = defined.specFor(state);
    ASSERT_TRUE(spec.isIdentifier());
    EXPECT_EQ(RtInternalIdentifier("/A/K", {1}, 3), *spec.getIdentifier());
}

TEST(TemplateResolutionTest, RangesAreNeverResolved)
{
    const IterationState state({1, 1}, "");
    // A range counts in the USB layer as well as behind it, and 3-1 is still a range although its
    // end lies below its start.
    for (const std::string text : {"/A/B@e@1-3", "/A/B@1-2@1", "/A/B@e@3-1"}) {
        try {
            resolve(parseTemplate(text).getDefinition(), state);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ("Internal error: the method must not be called for repeatable templates!", e.what());
        }
    }
}

TEST(TemplateResolutionTest, StateTooShortForTheCurrentIndex)
{
    const TemplateDefinition definition = parseTemplate("/A/B@e@e@e").getDefinition();
    // The three e layers need three entries, so states with none, one and two must fail. With {1,
    // 2, 3} the first becomes the USB number and the rest the indices.
    for (const IterationState& state : {IterationState(), IterationState({1}, ""), IterationState({1, 2}, "")}) {
        try {
            resolve(definition, state);
            ADD_FAILURE() << state.getIndices().size();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(kShortStateText, e.what());
        }
    }
    EXPECT_EQ(RtInternalIdentifier("/A/B", {2, 3}, 1), resolve(definition, IterationState({1, 2, 3}, "")));
}

TEST(TemplateResolutionTest, UseParentStateResolvesInTheEnclosingIteration)
{
    const IterationState outer({6, 8}, "Aussen");
    const IterationState inner({1, 2}, "Innen", &outer);
    const TemplateDefinition definition =
        Builder().setName("/A/B").setUsbLayer(-1).addLayer(-1).addLayer(-6).setUseParentState(true).build();
    // The inner state would be long enough too and would give USB 1 and {2, -4}, so the 6, the 8
    // and the name Aussen prove which state was read.
    const RtInternalIdentifier resolved = resolve(definition, inner);
    EXPECT_EQ(6, resolved.getUsb());
    EXPECT_EQ((Indices{8, -4}), resolved.getIndices());
    EXPECT_EQ("Aussen", resolved.getSemanticIndexSpec().getName());

    EXPECT_THROW(resolve(definition, outer), std::invalid_argument);
}

TEST(TemplateResolutionTest, IdentifierForTurnsTheFirstTemplateGroupIntoTheWholeGroup)
{
    // Entry 0 becomes the USB number and the rest the indices. Just the first -6 turns into -4;
    // the second stays, unlike in resolve(), which converts both.
    const RtInternalIdentifier first = identifierFor("Posten", IterationState({2, -6, 3, -6}, "Wert"));
    EXPECT_EQ(2, first.getUsb());
    EXPECT_EQ((Indices{-4, 3, -6}), first.getIndices());
    EXPECT_EQ(SemanticIndexSpec(std::string("Wert")), first.getSemanticIndexSpec());
    EXPECT_EQ("", first.getSpalte());

    const SemanticIndexSpec given(std::string("Vorgabe"));
    // A spec handed in wins over the state's name. Without a group, as in the next case, that name
    // is not used at all.
    const RtInternalIdentifier withSpec = identifierFor("Posten", IterationState({2, -6}, "Wert"), "Kurz", given);
    EXPECT_EQ(given, withSpec.getSemanticIndexSpec());
    EXPECT_EQ("Kurz", withSpec.getSpalte());

    const RtInternalIdentifier plain = identifierFor("Posten", IterationState({2, 5}, "Wert"));
    EXPECT_TRUE(plain.getSemanticIndexSpec().isNone());
    EXPECT_EQ((Indices{5}), plain.getIndices());
    EXPECT_EQ((Indices{}), identifierFor("Posten", IterationState({3}, "")).getIndices());
}

TEST(TemplateResolutionTest, IdentifierForAnEmptyStateIsRejected)
{
    try {
        // With no entry there is no USB number to take off: the slice from 1 to 0 has its start
        // behind its end.
        identifierFor("Posten", IterationState());
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Value for params i_from (1), i_to (0) and the size of input vector i_source (0) are incompatible.",
                     e.what());
    }
}

// The slice runs from i_from up to but not including i_to. An end behind the source is filled with
// zeros: 1 to 5 over three entries gives 6, 7, 0, 0. A start equal to the size is accepted. A
// start beyond the size is refused even for an empty slice, and so is a start behind the end.
TEST(TemplateResolutionTest, Slices)
{
    const Indices source = {5, 6, 7};
    EXPECT_EQ((Indices{6, 7}), sliceIndices(source, 1, 3));
    EXPECT_EQ((Indices{}), sliceIndices(source, 3, 3));
    EXPECT_EQ((Indices{6, 7, 0, 0}), sliceIndices(source, 1, 5));
    EXPECT_EQ((Indices{0}), sliceIndices(source, 3, 4));
    EXPECT_THROW(sliceIndices(source, 4, 4), std::invalid_argument);
    try {
        sliceIndices(source, 2, 1);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Value for params i_from (2), i_to (1) and the size of input vector i_source (3) are incompatible.",
                     e.what());
    }
}

// The leading slash decides. An empty name counts as not absolute and needs no check beforehand.
TEST(TemplateResolutionTest, AbsoluteNames)
{
    EXPECT_TRUE(isAbsolute(RtInternalIdentifier("/Hof/Tor", {1}, 1)));
    EXPECT_FALSE(isAbsolute(RtInternalIdentifier("Tor", {1}, 1)));
    EXPECT_FALSE(isAbsolute(RtInternalIdentifier("", {}, 1)));
}

} // namespace
} // namespace ravlinrules_52_0
