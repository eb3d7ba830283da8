/*
 * Checks the identifier that rule evaluation uses as a key and as a pattern: name, indices, USB,
 * an index spec and a column. The first tests cover construction from layers and derived
 * identifiers, the next ones equality, order and hash, which have to agree for use in containers.
 * The last ones cover matching, where 0 in a pattern stands for any value, and fillWildcards,
 * which replaces such zeros with the values of another identifier.
 */
#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include "tests/rules/eval/identifiers/MaxIndicesMetadata.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Id = RtInternalIdentifier;
using Indices = std::vector<std::int32_t>;

TEST(RtInternalIdentifierTest, LayersPutTheUsbFirst)
{
    // The first layer is the USB and the rest are the indices, so {4, 1, 2} gives USB 4 and
    // indices {1, 2}. getLayers puts them together again in the same order.
    const Indices layers = {4, 1, 2};
    const Id fromLayers("Betrag", layers.begin(), layers.end(), SemanticIndexSpec(), "Kurz");
    EXPECT_EQ(4, fromLayers.getUsb());
    EXPECT_EQ((Indices{1, 2}), fromLayers.getIndices());
    EXPECT_EQ("Kurz", fromLayers.getSpalte());
    EXPECT_EQ(layers, fromLayers.getLayers());

    Indices appended = {7};
    // Adds to the end and keeps what the vector already holds, here the 7.
    appendLayers(fromLayers, appended);
    EXPECT_EQ((Indices{7, 4, 1, 2}), appended);
    EXPECT_EQ(2, lastIndexOf(fromLayers));

    const Indices none;
    // An empty range has no element for the USB, so construction is refused.
    EXPECT_THROW(Id("Betrag", none.begin(), none.end(), SemanticIndexSpec(), ""), std::invalid_argument);
    // Without indices there is no last one; the USB does not take its place.
    EXPECT_THROW(lastIndexOf(Id("Betrag", {}, -2)), std::out_of_range);
}

TEST(RtInternalIdentifierTest, WithIndexReplacesOneIndexAndDropsTheSpec)
{
    const Id source("Betrag", {1, 2}, 3, SemanticIndexSpec("Zeilen"), "Kurz");
    // Positions count from 0, so position 1 is the second index and the 2 becomes 5. The result is
    // a new identifier, and source keeps its values.
    const Id changed = source.withIndex(1, 5);
    EXPECT_EQ((Indices{1, 5}), changed.getIndices());
    EXPECT_EQ(3, changed.getUsb());
    EXPECT_TRUE(changed.getSemanticIndexSpec().isNone());
    EXPECT_EQ("Kurz", changed.getSpalte());
    EXPECT_EQ((Indices{1, 2}), source.getIndices());
    // Position 2 equals the number of indices and is already out of range.
    EXPECT_THROW(source.withIndex(2, 5), std::out_of_range);
}

TEST(RtInternalIdentifierTest, ParentDropsTheLastStepAndIndex)
{
    const Id field("/Kunde/Konto/Betrag", {2, 3}, 4, SemanticIndexSpec("Zeilen"), "Kurz");
    // Name and indices each lose their last part, and the USB stays. Spec and column are dropped
    // too, as the checks below show.
    const std::optional<Id> parent = field.parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ("/Kunde/Konto", parent->getName());
    EXPECT_EQ((Indices{2}), parent->getIndices());
    EXPECT_EQ(4, parent->getUsb());
    EXPECT_TRUE(parent->getSemanticIndexSpec().isNone());
    EXPECT_EQ("", parent->getSpalte());

    // One index stays.
    const std::optional<Id> grandParent = parent->parent();
    ASSERT_TRUE(grandParent);
    EXPECT_EQ("/Kunde", grandParent->getName());
    // The parent had one index left, and it is kept although the name lost another step.
    EXPECT_EQ((Indices{2}), grandParent->getIndices());

    // "/Kunde" has a single step and so has no parent. The same holds for a name without any
    // slash.
    EXPECT_FALSE(grandParent->parent());
    EXPECT_FALSE(Id("/A", {1}, -2).parent());
    EXPECT_FALSE(Id("Betrag", {1}, -2).parent());
}

TEST(RtInternalIdentifierTest, EqualityIgnoresTheColumnButNotTheSpec)
{
    const Id plain("Betrag", {1, 2}, 3);
    EXPECT_EQ(plain, Id("Betrag", {1, 2}, 3, SemanticIndexSpec(), "Kurz"));
    // Equal identifiers must have equal hashes, or unordered containers would miss them. The
    // column therefore has to stay out of the hash too.
    EXPECT_EQ(plain.hash(), Id("Betrag", {1, 2}, 3, SemanticIndexSpec(), "Kurz").hash());
    EXPECT_NE(plain, Id("Betrag", {1, 2}, 3, SemanticIndexSpec("Zeilen"), ""));
    EXPECT_NE(plain, Id("Betrag", {1, 2}, 4));
    EXPECT_NE(plain, Id("Betrag", {1, 2, 1}, 3));
    EXPECT_NE(plain, Id("Betrax", {1, 2}, 3));
}

TEST(RtInternalIdentifierTest, OrdersByNameLengthBeforeAnythingElse)
{
    // The order goes by name length, number of indices, USB, index values, name bytes and finally
    // the index spec. "Z" thus precedes "AB" because it is shorter, and "AA" with USB 1 follows
    // "ZZ" with USB -2.
    const SemanticIndexSpec byName("Zeilen");
    // Each row orders strictly before the next.
    const std::vector<Id> ascending = {
        Id("Z", {9, 9}, 9),
        Id("AB", {}, 9),          // longer name, fewer indices
        Id("ZZ", {}, 9),
        Id("ZZ", {1}, -2, byName, ""), // more indices
        Id("AA", {1}, 1),         // a larger USB (signed) before the name's bytes and its index spec
        Id("AA", {-4, 0}, 1),
        Id("AA", {1, 0}, 1),      // the indices, signed, before the name's bytes
        Id("ZZ", {1, 0}, 1),
        Id("\xc3\xa4", {1, 0}, 1), // unsigned bytes: 0xc3 after 'Z'
        Id("\xc3\xa4", {1, 0}, 1, byName, ""), // its index spec last
    };
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ascending[i] < ascending[i + 1]);
        EXPECT_FALSE(ascending[i + 1] < ascending[i]);
    }
    // An identifier never orders before itself; sorted containers rely on this to recognize equal
    // keys.
    EXPECT_FALSE(ascending[4] < ascending[4]);
    // The column takes no part.
    EXPECT_FALSE(Id("AA", {1}, 1, SemanticIndexSpec(), "x") < Id("AA", {1}, 1));
    // Neither direction holds, so a column alone makes two identifiers equivalent in the order, in
    // line with equality.
    EXPECT_FALSE(Id("AA", {1}, 1) < Id("AA", {1}, 1, SemanticIndexSpec(), "x"));
}

// Expected values worked out from FNV-1a and the combination step, independently of the code.
TEST(RtInternalIdentifierTest, HashesToTheWorkedOutValues)
{
    // No indices give 0, not the FNV-1a start value of an empty text.
    EXPECT_EQ(0u, hashIndices({}));
    EXPECT_EQ(0x817b07a2u, hashIndices({1, 2}));
    // This identifier and the next differ in the USB alone, and so do the hashes: USB -2 takes
    // part like any other number.
    EXPECT_EQ(0x5de17e52u, Id("Betrag", {1, 2}, -2).hash());
    EXPECT_EQ(0xe62c207au, Id("Betrag", {1, 2}, 3).hash());
    EXPECT_EQ(0x2077b71fu, Id("Betrag", {}, -2).hash());
    EXPECT_EQ(0x5800b45du, Id("Betrag", {1, -4}, -2, SemanticIndexSpec("Zeilen"), "").hash());
    const Id inner("Art", {3}, -2);
    EXPECT_EQ(0x510b6ba5u, inner.hash());
    // Same name, indices and USB as the first case above; the spec with its inner identifier
    // changes the hash from 0x5de17e52 to 0x6033a530.
    EXPECT_EQ(0x6033a530u, Id("Betrag", {1, 2}, -2, SemanticIndexSpec(&inner), "").hash());
}

TEST(RtInternalIdentifierTest, ServesAsKeyOfUnorderedMaps)
{
    std::unordered_set<Id, RtInternalIdentifierHash> keys;
    keys.insert(Id("Betrag", {1, 2}, -2));
    // Differs from the first key in the column alone and is therefore not inserted, which leaves
    // two keys.
    keys.insert(Id("Betrag", {1, 2}, -2, SemanticIndexSpec(), "Kurz"));
    keys.insert(Id("Betrag", {1, 3}, -2));
    EXPECT_EQ(2u, keys.size());
}

TEST(RtInternalIdentifierTest, CopiesOwnTheirSpecsIdentifier)
{
    auto inner = std::make_unique<Id>("Art", Indices{3}, -2);
    auto source = std::make_unique<Id>("Betrag", Indices{1}, -2, SemanticIndexSpec(inner.get()), "");
    // The spec made a copy of the identifier it was given, so the original can go before source is
    // used.
    inner.reset();
    const Id copy(*source);
    const std::unique_ptr<Id> clone(source->clone());
    ASSERT_NE(nullptr, copy.getSemanticIndexSpec().getIdentifier());
    // Different addresses prove that the copy has its own inner identifier.
    EXPECT_NE(source->getSemanticIndexSpec().getIdentifier(), copy.getSemanticIndexSpec().getIdentifier());
    // Destroys the source before the copies are read. A shared inner identifier would be dangling
    // from here on.
    source.reset();
    EXPECT_EQ(Id("Art", {3}, -2), *copy.getSemanticIndexSpec().getIdentifier());
    EXPECT_EQ(copy, *clone);
}

// The two sides are not interchangeable: matches is called on the pattern and receives the
// candidate.
struct MatchCase {
    Id pattern;
    Id candidate;
    bool expected;
};

TEST(RtInternalIdentifierTest, MatchesTreatsZeroAsWildcard)
{
    // A pattern 0 accepts any value in its place, including USB -2. The name and the number of
    // indices must still agree, so {0, 0} does not match {1}, and an empty list matches nothing
    // but an empty list.
    const std::vector<MatchCase> cases = {
        {Id("Betrag", {1, 2}, 3), Id("Betrag", {1, 2}, 3), true},
        {Id("Betrag", {0, 0}, 0), Id("Betrag", {7, 8}, 9), true},
        {Id("Betrag", {0, 0}, 0), Id("Betrag", {7, 8}, -2), true},
        {Id("Betrag", {0, 2}, 3), Id("Betrag", {5, 2}, 3), true},
        {Id("Betrag", {0, 2}, 3), Id("Betrag", {5, 3}, 3), false},
        {Id("Betrag", {1, 2}, 3), Id("Betrag", {1, 2}, 4), false},
        {Id("Betrag", {0, 0}, 0), Id("Betrag", {1}, 1), false},
        {Id("Betrag", {0, 0}, 0), Id("Betrax", {1, 1}, 1), false},
        {Id("Betrag", {0, 0}, 0), Id("Betra", {1, 1}, 1), false},
        {Id("Betrag", {}, 0), Id("Betrag", {}, 2), true},
        {Id("Betrag", {}, 0), Id("Betrag", {1}, 2), false},
        // A candidate's 0 is no wildcard.
        {Id("Betrag", {1}, 1), Id("Betrag", {0}, 0), false},
        // The index spec and column of either side take no part.
        {Id("Betrag", {1}, 1, SemanticIndexSpec("Zeilen"), "x"), Id("Betrag", {1}, 1), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].expected, cases[i].pattern.matches(cases[i].candidate));
    }
}

TEST(RtInternalIdentifierTest, MatchesWithMetadataLetOneStandForZeroInSingleLayers)
{
    // The first position of "Betrag" allows at most 1, the second up to 5. Where the maximum is 1,
    // a pattern index 1 also accepts a candidate 0: {1, 2} matches {0, 2}, but {1, 1} fails
    // against {0, 0} at the second position.
    const testing::MaxIndicesMetadata metadata({{"Betrag", {1, 5}}});
    const std::vector<MatchCase> cases = {
        {Id("Betrag", {1, 2}, 3), Id("Betrag", {0, 2}, 3), true},
        {Id("Betrag", {1, 1}, 3), Id("Betrag", {0, 0}, 3), false}, // the second layer repeats
        {Id("Betrag", {2, 2}, 3), Id("Betrag", {0, 2}, 3), false}, // only the pattern index 1
        {Id("Betrag", {1, 2}, 3), Id("Betrag", {0, 2}, 4), false},
        {Id("Betrag", {0, 2}, 3), Id("Betrag", {0, 2}, 3), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].expected, cases[i].pattern.matches(cases[i].candidate, metadata));
    }
    // The same pair fails without metadata, so the match above comes from the relaxation alone.
    EXPECT_FALSE(cases[0].pattern.matches(cases[0].candidate));
    // Maxima shorter than the indices relax nothing beyond them.
    const testing::MaxIndicesMetadata shortMaxima({{"Betrag", {1}}});
    // The table covers the first position. At the second, pattern 1 meets candidate 0 without a
    // known maximum, and this stays a mismatch.
    EXPECT_FALSE(Id("Betrag", {1, 1}, 3).matches(Id("Betrag", {1, 0}, 3), shortMaxima));
    // The metadata is asked only when the relaxation could decide.
    EXPECT_TRUE(Id("Unbekannt", {1}, 3).matches(Id("Unbekannt", {1}, 3), metadata));
    // Pattern 1 against candidate 0 needs the maxima, and the exception for the unknown field
    // reaches the caller. In the line before, equal indices settle the match without a lookup.
    EXPECT_THROW(Id("Unbekannt", {1}, 3).matches(Id("Unbekannt", {0}, 3), metadata), std::invalid_argument);
}

TEST(RtInternalIdentifierTest, FillWildcardsTakesTheOthersValuesWhereThePatternHasZero)
{
    // The first index and the USB are open, the second index is fixed to 2.
    const Id pattern("Betrag", {0, 2}, 0, SemanticIndexSpec("Zeilen"), "Kurz");

    // The open index takes 5 and the USB takes 4, while the fixed 2 agrees with the other's 2. The
    // surplus index 9 is ignored, and the differing name "Anders" does not matter. Name, spec and
    // column stay those of the pattern.
    const std::optional<Id> filled = pattern.fillWildcards(Id("Anders", {5, 2, 9}, 4));
    ASSERT_TRUE(filled);
    EXPECT_EQ("Betrag", filled->getName());
    EXPECT_EQ((Indices{5, 2}), filled->getIndices());
    EXPECT_EQ(4, filled->getUsb());
    EXPECT_EQ(SemanticIndexSpec("Zeilen"), filled->getSemanticIndexSpec());
    EXPECT_EQ("Kurz", filled->getSpalte());

    // Zeros of the other leave the pattern as it is.
    const std::optional<Id> same = pattern.fillWildcards(Id("Betrag", {0, 0}, 0));
    ASSERT_TRUE(same);
    EXPECT_EQ(pattern, *same);
    // Checked separately because equality ignores the column.
    EXPECT_EQ("Kurz", same->getSpalte());

    EXPECT_FALSE(pattern.fillWildcards(Id("Betrag", {5}, 4)));       // fewer indices
    // One conflict rejects the whole result; no partly filled identifier is returned.
    EXPECT_FALSE(pattern.fillWildcards(Id("Betrag", {5, 3}, 4)));    // conflicting index, though 5 fits
    EXPECT_FALSE(Id("Betrag", {0}, 1).fillWildcards(Id("Betrag", {5}, 2))); // conflicting USB
    // A 0 in the other identifier does not conflict with a fixed value, so USB 1 stays while the
    // open index takes 5.
    const std::optional<Id> usbKept = Id("Betrag", {0}, 1).fillWildcards(Id("Betrag", {5}, 0));
    ASSERT_TRUE(usbKept);
    EXPECT_EQ(Id("Betrag", {5}, 1), *usbKept);
}

TEST(RtInternalIdentifierTest, GleichAbComparesTheTailsOfEqualLengths)
{
    // Compares from position 1 to the end, so the differing first elements 1 and 9 do not count.
    EXPECT_TRUE(gleichAb({1, 2, 3}, {9, 2, 3}, 1));
    EXPECT_TRUE(gleichAb({1, 2, 3}, {1, 2, 3}, 0));
    EXPECT_FALSE(gleichAb({1, 2, 3}, {9, 2, 3}, 0));
    // The start must lie inside the vectors. At position 2 of two elements nothing is left to
    // compare, and the answer is false, as it is for two empty vectors.
    EXPECT_FALSE(gleichAb({1, 2}, {1, 2}, 2));
    // Different lengths are unequal from the outset; the tails are not aligned at their ends.
    EXPECT_FALSE(gleichAb({2, 3}, {1, 2, 3}, 1));
    EXPECT_FALSE(gleichAb({}, {}, 0));
}

} // namespace
} // namespace ravlinrules_52_0
