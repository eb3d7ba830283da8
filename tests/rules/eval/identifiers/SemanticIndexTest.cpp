/*
 * Checks the index spec, which holds nothing, an identifier or a name, and remembers which of
 * these it is. The constructor fixes the kind, and a spec owns a copy of its identifier, so copies
 * and assignments have to be deep. Equality, order and hash work on the kind and the content, not
 * on addresses, which identifiers that contain a spec depend on.
 */
#include "rules/eval/identifiers/SemanticIndex.h"

#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Spec = SemanticIndexSpec;
using Id = RtInternalIdentifier;

TEST(SemanticIndexSpecTest, KindsFollowTheConstructor)
{
    const Id inner("Art", {3}, -2);
    const Spec none;
    const Spec byId(&inner);
    // The cast selects the constructor for identifiers. The kind follows from that constructor, so
    // the spec counts as an identifier spec although its pointer is null.
    const Spec byNull(static_cast<const Id*>(nullptr));
    const Spec byName("Zeilen");
    EXPECT_TRUE(none.isNone());
    EXPECT_TRUE(byId.isIdentifier());
    EXPECT_TRUE(byNull.isIdentifier());
    EXPECT_TRUE(byName.isName());
    EXPECT_EQ(nullptr, byNull.getIdentifier());
    ASSERT_NE(nullptr, byId.getIdentifier());
    // The spec points to its own copy and not to the object passed in.
    EXPECT_NE(&inner, byId.getIdentifier());
    EXPECT_EQ(inner, *byId.getIdentifier());
    EXPECT_EQ("Zeilen", byName.getName());
    EXPECT_EQ("", byId.getName());
}

TEST(SemanticIndexSpecTest, CopiesAndAssignmentsAreDeep)
{
    auto inner = std::make_unique<Id>("Art", std::vector<std::int32_t>{3}, -2);
    auto source = std::make_unique<Spec>(inner.get());
    inner.reset();
    const Spec copy(*source);
    Spec assigned("Zeilen");
    // Replaces the kind as well as the content: the name "Zeilen" is gone afterwards and getName
    // gives the empty text.
    assigned = *source;
    // From here on copy and assigned have to live without the source; a shared pointer value would
    // be dangling.
    source.reset();
    ASSERT_NE(nullptr, copy.getIdentifier());
    ASSERT_NE(nullptr, assigned.getIdentifier());
    EXPECT_NE(copy.getIdentifier(), assigned.getIdentifier());
    EXPECT_EQ(Id("Art", {3}, -2), *copy.getIdentifier());
    EXPECT_TRUE(assigned.isIdentifier());
    EXPECT_EQ("", assigned.getName());

    Spec a("Zeilen");
    Spec b(copy);
    // Exchanges kind and content together, so a becomes an identifier spec and b takes over the
    // name.
    swap(a, b);
    EXPECT_TRUE(a.isIdentifier());
    EXPECT_EQ("Zeilen", b.getName());
}

TEST(SemanticIndexSpecTest, OrdersByKindThenIdentifierThenName)
{
    const Id low("A", {1}, -2);
    const Id high("A", {2}, -2);
    // Each row orders strictly before the next.
    const std::vector<Spec> ascending = {
        Spec(),
        Spec(static_cast<const Id*>(nullptr)), // an absent identifier first
        Spec(&low),
        Spec(&high),
        Spec(""),
        Spec("Zeilen"),
    };
    // The kind decides before the content, so even the empty name sorts after each identifier
    // spec. Within that kind, null comes first and then the order of the identifiers applies.
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ascending[i] < ascending[i + 1]);
        EXPECT_FALSE(ascending[i + 1] < ascending[i]);
        // Order and equality have to agree: rows that are strictly ordered must also be unequal.
        EXPECT_NE(ascending[i], ascending[i + 1]);
    }
    EXPECT_FALSE(Spec(&low) < Spec(&low));
}

TEST(SemanticIndexSpecTest, EqualityComparesKindIdentifierAndName)
{
    const Id inner("Art", {3}, -2);
    EXPECT_EQ(Spec(), Spec());
    EXPECT_EQ(Spec(static_cast<const Id*>(nullptr)), Spec(static_cast<const Id*>(nullptr)));
    // The two specs hold separate copies, so this is true because the identifiers are compared by
    // value.
    EXPECT_EQ(Spec(&inner), Spec(&inner));
    EXPECT_EQ(Spec("Zeilen"), Spec("Zeilen"));
    EXPECT_NE(Spec("Zeilen"), Spec("Spalten"));
    // An empty name is still a name and differs from having no spec.
    EXPECT_NE(Spec(), Spec(""));
    EXPECT_NE(Spec(&inner), Spec(static_cast<const Id*>(nullptr)));
}

// Expected values worked out from FNV-1a and the combination step, independently of the code.
TEST(SemanticIndexSpecTest, HashesToTheWorkedOutValues)
{
    const Id inner("Art", {3}, -2);
    EXPECT_EQ(0u, Spec().hash());
    // Shares the hash 0 with the empty spec although the two are unequal. Hashes may collide;
    // equality tells them apart.
    EXPECT_EQ(0u, Spec(static_cast<const Id*>(nullptr)).hash());
    EXPECT_EQ(0x25f0f08bu, Spec("Zeilen").hash());
    EXPECT_EQ(0x002eae66u, Spec(&inner).hash());
}

} // namespace
} // namespace ravlinrules_52_0
