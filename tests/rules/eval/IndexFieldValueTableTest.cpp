// The index-field value table: values per group and prefix, instance records, prefixes, and identifiers too
// short for a step.
#include "rules/eval/IndexFieldValueTable.h"

#include "KleineRegelmenge.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using testing::KleineRegelmenge;

// Builds an identifier of the index field "KindNr". In the tests the indices read outermost first:
// {1, 3, 1} is the "/Hof" index 1, which serves as the prefix, then the "/Hof/Kind" instance 3,
// then the field's own index.
RtInternalIdentifier kindNr(std::vector<std::int32_t> indices)
{
    return RtInternalIdentifier("KindNr", std::move(indices), IndexCode::None);
}

TEST(IndexFieldValueTable, FindsTheGroupInstanceByValue)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(kindNr({1, 3, 1}), "Alma");
    tabelle.registerValue(kindNr({1, 5, 1}), "Bert");
    // The same value under another prefix must not replace the entry for {1}: "Alma" has to yield
    // 3 under {1} and 1 under {2}.
    tabelle.registerValue(kindNr({2, 1, 1}), "Alma");
    struct Fall {
        std::string gruppe;
        std::vector<std::int32_t> praefix;
        std::string wert;
        std::int32_t erwartet;
    };
    // The last three rows expect -5 for different misses: a value known only under another prefix,
    // a prefix with no values, and a group without an index field.
    const Fall faelle[] = {
        {"/Hof/Kind", {1}, "Alma", 3}, {"/Hof/Kind", {1}, "Bert", 5},  {"/Hof/Kind", {2}, "Alma", 1},
        {"/Hof/Kind", {2}, "Bert", -5}, {"/Hof/Kind", {7}, "Alma", -5}, {"/Hof", {}, "Alma", -5},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(tabelle.getInstanceIndex(fall.gruppe, fall.praefix, fall.wert), fall.erwartet)
            << fall.gruppe << " " << fall.wert;
    }
    EXPECT_FALSE(tabelle.isOhneWerte("/Hof/Kind", {1}));
    EXPECT_TRUE(tabelle.isOhneWerte("/Hof/Kind", {3}));
    ASSERT_NE(tabelle.findValues("/Hof/Kind", {1}), nullptr);
    EXPECT_EQ(*tabelle.findValues("/Hof/Kind", {1}), (IndexFieldValueTable::WertZuInstanz{{"Alma", 3}, {"Bert", 5}}));
}

// Instances 3 and 4 share the prefix {1} and the value "Alma", so the second registration replaces
// the first and the lookup yields 4.
TEST(IndexFieldValueTable, LaterInstanceWithTheSameValueWins)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(kindNr({1, 3, 1}), "Alma");
    tabelle.registerValue(kindNr({1, 4, 1}), "Alma");
    EXPECT_EQ(tabelle.getInstanceIndex("/Hof/Kind", {1}, "Alma"), 4);
}

TEST(IndexFieldValueTable, ValuesOfOtherFieldsAreNotRecorded)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 3, 1}, IndexCode::None), "Alma");
    // A group without recorded values gives a null pointer, not an empty map, so callers must
    // check before dereferencing.
    EXPECT_EQ(tabelle.findValues("/Hof/Kind", {1}), nullptr);
    EXPECT_TRUE(tabelle.isOhneWerte("/Hof/Kind", {1}));
}

TEST(IndexFieldValueTable, IdentifiersTooShortForAStepAreSkipped)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    // One index cannot supply both a prefix and an instance for "/Hof/Kind". The checks below use
    // the empty prefix because that is where a wrongly shortened {3} would land.
    tabelle.registerValue(kindNr({3}), "Alma");
    tabelle.registerValue(kindNr({}), "Bert");
    tabelle.registriereIdentifier(kindNr({3}));
    EXPECT_EQ(tabelle.findValues("/Hof/Kind", {}), nullptr);
    EXPECT_FALSE(tabelle.hatPraefix("KindNr", {}));
    EXPECT_TRUE(tabelle.getIdentifiersWithValues().empty());
}

TEST(IndexFieldValueTable, RecordsGroupPrefixesPerName)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registriereIdentifier(kindNr({2, 3, 1}));
    EXPECT_TRUE(tabelle.hatPraefix("KindNr", {2}));
    // Only the part before the instance counts as the prefix: {2, 3, 1} records {2}, not {2, 3}.
    EXPECT_FALSE(tabelle.hatPraefix("KindNr", {2, 3}));
    EXPECT_FALSE(tabelle.hatPraefix("KindVorname", {2}));
}

TEST(IndexFieldValueTable, CachesTheIndexFieldPathsOfEachContainer)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 3, 1}, IndexCode::None), "Alma");
    // "/Hof/Kind" and its ancestor "/Hof".
    EXPECT_EQ(regeln.indexfelderAnfragen, 2);
    // Another instance in the same containers must be served from the cache, so the query count
    // stays at 2.
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 4, 1}, IndexCode::None), "Bert");
    EXPECT_EQ(regeln.indexfelderAnfragen, 2);
}

TEST(IndexFieldValueTable, RuleSetWithoutIndexFieldsRecordsNoInstances)
{
    KleineRegelmenge regeln;
    regeln.feldDaten("KindNr").indexFeld = false;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 3, 1}, IndexCode::None), "Alma");
    EXPECT_EQ(regeln.indexfelderAnfragen, 0);
}

} // namespace
} // namespace ravlinrules_52_0
