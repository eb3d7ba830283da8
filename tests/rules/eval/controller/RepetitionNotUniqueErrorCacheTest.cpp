// Rows recorded as carrying equal values: membership by the whole row key, partners kept once, clearing.
#include <gtest/gtest.h>

#include "rules/eval/controller/RepetitionNotUniqueErrorCache.h"

namespace ravlinrules_52_0 {
namespace {

// Checks the cache of rows with equal values: a recorded pair makes both rows members, and only an
// exactly equal key matches, not a prefix, a longer key or a row in between. Partner counts
// include the row itself, and clearing removes the rows together with the filled mark.
TEST(RepetitionNotUniqueErrorCacheTest, RowsOfRecordedPairs)
{
    RepetitionNotUniqueErrorCache cache;
    cache.insertPair({1, 2}, {1, 5});
    EXPECT_TRUE(cache.contains({1, 5}));
    EXPECT_TRUE(cache.contains({1, 2}));
    EXPECT_FALSE(cache.contains({1, 3}));
    EXPECT_FALSE(cache.contains({1}));
    EXPECT_FALSE(cache.contains({1, 2, 0}));
    EXPECT_FALSE(cache.contains({2, 1}));
}

TEST(RepetitionNotUniqueErrorCacheTest, EachRowHoldsItselfAndItsPartnersOnce)
{
    RepetitionNotUniqueErrorCache cache;
    cache.insertPair({1, 2}, {1, 5});
    cache.insertPair({1, 2}, {1, 5});
    EXPECT_EQ(cache.partnerCount({1, 2}), 2u);
    EXPECT_EQ(cache.partnerCount({1, 5}), 2u);
    cache.insertPair({1, 5}, {1, 7});
    // The row now holds itself, {1, 2} and {1, 7}. Partners are not passed on: {1, 7} counts 2,
    // since it does not gain {1, 2}.
    EXPECT_EQ(cache.partnerCount({1, 5}), 3u);
    EXPECT_EQ(cache.partnerCount({1, 7}), 2u);
    EXPECT_EQ(cache.partnerCount({1, 3}), 0u);
    cache.insertPair({4}, {4});
    // A row paired with itself is held once.
    EXPECT_EQ(cache.partnerCount({4}), 1u);
}

TEST(RepetitionNotUniqueErrorCacheTest, ClearEmptiesAndResetsFilled)
{
    RepetitionNotUniqueErrorCache cache;
    EXPECT_FALSE(cache.isFilled());
    cache.insertPair({3}, {8});
    cache.setFilled(true);
    cache.clear();
    EXPECT_FALSE(cache.isFilled());
    EXPECT_FALSE(cache.contains({3}));
    EXPECT_FALSE(cache.contains({8}));
}

} // namespace
} // namespace ravlinrules_52_0
