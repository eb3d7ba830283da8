/*
 * Checks the text form of templates: parseTemplate() splits a text into a name, layers separated
 * by @, an optional column behind -> and an optional parent behind #, which follows the same
 * grammar or is a quoted name. The results are chains of templates that end in an empty or a named
 * one. A text of the wrong shape raises std::invalid_argument, while a malformed layer raises
 * boost::bad_lexical_cast, so a caller has to expect both.
 */
#include "rules/eval/iteration/TemplateText.h"

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"
#include "rules/eval/iteration/TemplateDefinition.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Layers = std::vector<LayerSpec>;

// A single value gives a pair with equal bounds, and e gives -1. Bounds are not sorted: 5-2 stays
// {5, 2}. In 1-2-3 the middle part is dropped, which leaves {1, 3}. The largest number here is the
// maximum of a signed 32-bit integer.
TEST(TemplateTextTest, LayerTexts)
{
    const struct {
        std::string text;
        LayerSpec expected;
    } cases[] = {
        {"7", {7, 7}},   {"2-5", {2, 5}},   {"e", {-1, -1}},  {"-2", {-2, -2}},        {"-4", {-4, -4}},
        {"-6", {-6, -6}}, {"007", {7, 7}}, {"5-2", {5, 2}},   {"1-2-3", {1, 3}},       {"0", {0, 0}},
        {"2147483647", {2147483647, 2147483647}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, parseLayerSpec(c.text)) << c.text;
    }
}

// The text -1 is refused although e yields that value. 2147483648 is one above the signed 32-bit
// maximum. The blank in front of 3 fails here, while parseTemplate() accepts blanks around its
// layers.
TEST(TemplateTextTest, MalformedLayerTextsAreBadCasts)
{
    for (const std::string text : {"", "E", "-1", "-5", "x", "1-", "-", "+3", " 3", "2147483648", "3-y", "1.5"}) {
        EXPECT_THROW(parseLayerSpec(text), boost::bad_lexical_cast) << text;
    }
}

TEST(TemplateTextTest, FullTemplateText)
{
    const SemanticIndexTemplate parsed = parseTemplate("/A/B@e@1-3@-6->Bezeichnung#/A@e");
    ASSERT_EQ(SemanticIndexTemplate::kDefinition, parsed.getKind());
    EXPECT_TRUE(parsed.getSpec().isNone());
    const TemplateDefinition& definition = parsed.getDefinition();
    EXPECT_EQ("/A/B", definition.getName());
    EXPECT_EQ((LayerSpec{-1, -1}), definition.getUsbLayer());
    EXPECT_EQ((Layers{{1, 3}, {-6, -6}}), definition.getLayerSpecs());
    EXPECT_EQ("Bezeichnung", definition.getSpalte());
    EXPECT_TRUE(definition.isRepeatable());
    EXPECT_FALSE(definition.isRelative());
    EXPECT_FALSE(definition.isNameModeUnset());

    const SemanticIndexTemplate* parent = definition.getParentTemplate();
    ASSERT_NE(nullptr, parent);
    ASSERT_EQ(SemanticIndexTemplate::kDefinition, parent->getKind());
    EXPECT_EQ("/A", parent->getDefinition().getName());
    EXPECT_EQ((LayerSpec{-1, -1}), parent->getDefinition().getUsbLayer());
    EXPECT_TRUE(parent->getDefinition().getLayerSpecs().empty());
    EXPECT_FALSE(parent->getDefinition().isRepeatable());
    // A text without # still gets a parent object, of kind empty and not a null pointer, so code
    // that walks up the parents can stop on the kind.
    ASSERT_NE(nullptr, parent->getDefinition().getParentTemplate());
    EXPECT_EQ(SemanticIndexTemplate::kEmpty, parent->getDefinition().getParentTemplate()->getKind());
}

TEST(TemplateTextTest, UniqueNamesAreRelativeAndPathsAbsoluteAsForADefinitionFromAnIdentifier)
{
    const struct {
        std::string text;
        RtInternalIdentifier identifier;
        bool relative;
    } cases[] = {
        {"Posten@1@1@2", RtInternalIdentifier("Posten", {1, 2}, 1), true},
        {" Posten @ 1 @ 1 @ 2", RtInternalIdentifier("Posten", {1, 2}, 1), true},
        {"/Hof/Posten@1@1@2", RtInternalIdentifier("/Hof/Posten", {1, 2}, 1), false},
    };
    for (const auto& c : cases) {
        const TemplateDefinition parsed = parseTemplate(c.text).getDefinition();
        EXPECT_EQ(c.relative, parsed.isRelative()) << c.text;
        EXPECT_EQ(TemplateDefinition::fromIdentifier(c.identifier), parsed) << c.text;
    }
    EXPECT_TRUE(parseTemplate("Posten@e@e@1-20#Hofnummer@e@e").getDefinition().getParentTemplate()
                    ->getDefinition().isRelative());
}

TEST(TemplateTextTest, PlainTextHasAnEmptyColumnAndAnEmptyParent)
{
    const TemplateDefinition definition = parseTemplate("/Hof/Scheune@3@2").getDefinition();
    EXPECT_EQ("", definition.getSpalte());
    EXPECT_EQ((LayerSpec{3, 3}), definition.getUsbLayer());
    EXPECT_EQ((Layers{{2, 2}}), definition.getLayerSpecs());
    EXPECT_FALSE(definition.isRepeatable());
    ASSERT_NE(nullptr, definition.getParentTemplate());
    EXPECT_EQ(SemanticIndexTemplate::kEmpty, definition.getParentTemplate()->getKind());
}

TEST(TemplateTextTest, BlanksCountOnlyInTheColumn)
{
    const TemplateDefinition definition = parseTemplate(" /Hof / Tor @ e @ 1 - 4 -> Kurz Text #/Hof@e").getDefinition();
    EXPECT_EQ("/Hof/Tor", definition.getName());
    EXPECT_EQ((LayerSpec{-1, -1}), definition.getUsbLayer());
    EXPECT_EQ((Layers{{1, 4}}), definition.getLayerSpecs());
    // The blanks on both sides of the column text survive, while 1 - 4 is read as 1-4 and the
    // blanks inside the path are gone.
    EXPECT_EQ(" Kurz Text ", definition.getSpalte());
    EXPECT_EQ("/Hof", definition.getParentTemplate()->getDefinition().getName());
}

// Behind # a quote starts a spec name, and /A@e is read as a template. A # inside the quotes
// belongs to the name. No text at all, or a lone quote, gives a spec with an empty name, which is
// still a name and differs from a text without #.
TEST(TemplateTextTest, ParentTexts)
{
    const struct {
        std::string text;
        std::int32_t kind;
        std::string specName;
    } cases[] = {
        {"/A/B@e@1#", SemanticIndexTemplate::kSpec, ""},
        {"/A/B@e@1#\"Zeilen\"", SemanticIndexTemplate::kSpec, "Zeilen"},
        {"/A/B@e@1#\"Mit#Raute\"", SemanticIndexTemplate::kSpec, "Mit#Raute"},
        {"/A/B@e@1#\"", SemanticIndexTemplate::kSpec, ""},
        {"/A/B@e@1#/A@e", SemanticIndexTemplate::kDefinition, ""},
    };
    for (const auto& c : cases) {
        const SemanticIndexTemplate parsed = parseTemplate(c.text);
        const SemanticIndexTemplate* parent = parsed.getDefinition().getParentTemplate();
        ASSERT_NE(nullptr, parent) << c.text;
        EXPECT_EQ(c.kind, parent->getKind()) << c.text;
        if (c.kind == SemanticIndexTemplate::kSpec) {
            EXPECT_TRUE(parent->getSpec().isName()) << c.text;
            EXPECT_EQ(c.specName, parent->getSpec().getName()) << c.text;
        }
    }
}

// The text is split from the left. The first # ends the column, so Spalte->Rest keeps its second
// arrow, and what follows is a text of its own with its own column, Oben, and its own parent.
TEST(TemplateTextTest, ParentsNestAndOnlyTheFirstArrowAndHashCount)
{
    const TemplateDefinition definition = parseTemplate("/A/B/C@e@1@2->Spalte->Rest#/A/B@e@1->Oben#/A@-2#\"G\"")
                                              .getDefinition();
    EXPECT_EQ("Spalte->Rest", definition.getSpalte());
    const TemplateDefinition& parent = definition.getParentTemplate()->getDefinition();
    EXPECT_EQ("/A/B", parent.getName());
    EXPECT_EQ("Oben", parent.getSpalte());
    const TemplateDefinition& grandparent = parent.getParentTemplate()->getDefinition();
    EXPECT_EQ("/A", grandparent.getName());
    EXPECT_EQ((LayerSpec{-2, -2}), grandparent.getUsbLayer());
    const SemanticIndexTemplate* innermost = grandparent.getParentTemplate();
    EXPECT_EQ(SemanticIndexTemplate::kSpec, innermost->getKind());
    EXPECT_EQ("G", innermost->getSpec().getName());
}

TEST(TemplateTextTest, TextsOutsideTheGrammarAreRejected)
{
    EXPECT_THROW(parseTemplate(""), std::invalid_argument);
    EXPECT_THROW(parseTemplate("/A/B"), std::invalid_argument);
    // The layer behind the name is required in a parent as well, so the bare /A makes the whole
    // text fail.
    EXPECT_THROW(parseTemplate("/A/B@e#/A"), std::invalid_argument);
    EXPECT_THROW(parseTemplate("/A/B@e@x"), boost::bad_lexical_cast);
    EXPECT_THROW(parseTemplate("/A/B@e@1#/A@1-"), boost::bad_lexical_cast);
}

TEST(TemplateTextTest, ParentNestingIsBounded)
{
    std::string text = "/A@1";
    // Starts at 0 and so gives one level more than kMaxTemplateNesting. The second loop starts at
    // 1 and hits the limit exactly, which must still parse.
    for (std::size_t i = 0; i < kMaxTemplateNesting; ++i) {
        text += "#/A@1";
    }
    EXPECT_THROW(parseTemplate(text), std::invalid_argument);

    std::string deepest = "/A@1";
    for (std::size_t i = 1; i < kMaxTemplateNesting; ++i) {
        deepest += "#/A@1";
    }
    std::size_t depth = 0;
    const SemanticIndexTemplate parsed = parseTemplate(deepest);
    for (const SemanticIndexTemplate* t = &parsed; t->getKind() == SemanticIndexTemplate::kDefinition;
         t = t->getDefinition().getParentTemplate()) {
        ++depth;
    }
    EXPECT_EQ(kMaxTemplateNesting, depth);
}

// Stricter than a template text: a blank, a negative number and an empty entry are refused, and so
// is a number too large for 32 bits.
TEST(TemplateTextTest, IndexLists)
{
    EXPECT_EQ((std::vector<std::int32_t>{1, 20, 3}), parseIndexList("1,20,3"));
    EXPECT_EQ((std::vector<std::int32_t>{0}), parseIndexList("0"));
    for (const std::string text : {"", "1,", ",1", "1,-2", "1, 2", "a", "99999999999"}) {
        EXPECT_THROW(parseIndexList(text), boost::bad_lexical_cast) << text;
    }
}

// Deeply nested parents are compared level by level once: comparing each level in both directions would
// take time exponential in the depth.
TEST(TemplateTextTest, DeeplyNestedTemplatesCompareInLinearTime)
{
    std::string tief = "/A@e";
    std::string anders = "/A@e";
    for (std::size_t ebene = 1; ebene < kMaxTemplateNesting; ++ebene) {
        tief += "#/A@e";
        // The two texts differ in the innermost level alone, which the last pass adds, so
        // comparing them cannot be decided before the whole chain has been descended.
        anders += ebene + 1 == kMaxTemplateNesting ? "#/B@e" : "#/A@e";
    }
    const SemanticIndexTemplate a = parseTemplate(tief);
    const SemanticIndexTemplate b = parseTemplate(anders);
    // A second parse gives separate objects, so equality has to come from the content. At the
    // bottom level /A sorts before /B and decides the order of the whole. No time is measured;
    // exponential work would show as a test that does not finish.
    EXPECT_TRUE(a == parseTemplate(tief));
    EXPECT_FALSE(a < parseTemplate(tief));
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a != b);
}

} // namespace
} // namespace ravlinrules_52_0
