// The prefix index: plain prefixes, group wildcards, and registrations after a group query.
#include "rules/eval/store/InstancePrefixIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace ravlinrules_52_0 {
namespace {

RtInternalIdentifier instanz(std::int32_t usb, std::vector<std::int32_t> indices)
{
    return RtInternalIdentifier("KindNr", std::move(indices), usb);
}

TEST(InstancePrefixIndex, KnowsEveryPrefixOfARegisteredInstance)
{
    InstancePrefixIndex index;
    index.registriere(instanz(1, {2, 3}));
    struct Fall {
        std::vector<std::int32_t> praefix;
        bool erwartet;
    };
    const Fall faelle[] = {
        {{1}, true},      {{1, 2}, true},  {{1, 2, 3}, true}, {{2}, false},
        {{1, 3}, false},  {{1, 2, 4}, false}, {{1, 2, 3, 1}, false}, {{}, false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(index.enthaelt(fall.praefix, -1), fall.erwartet) << ::testing::PrintToString(fall.praefix);
    }
}

TEST(InstancePrefixIndex, GroupLayerMatchesAnyIndex)
{
    InstancePrefixIndex index;
    index.registriere(instanz(1, {1, 2, 1}));
    index.registriere(instanz(1, {1, 5, 3}));
    // Group position 1: layer 2 (the second repetition layer) stands for the whole group.
    EXPECT_TRUE(index.enthaelt({1, 1, 9, 3}, 1));
    EXPECT_TRUE(index.enthaelt({1, 1, -4, 1}, 1));
    EXPECT_FALSE(index.enthaelt({1, 1, 9, 2}, 1));
    EXPECT_FALSE(index.enthaelt({1, 2, 9, 3}, 1));
    // A prefix that ends at the group layer keeps its own entry there.
    EXPECT_FALSE(index.enthaelt({1, 1, 9}, 1));
    EXPECT_TRUE(index.enthaelt({1, 1, -4}, 1));
    // The plain entries stay as they were.
    EXPECT_FALSE(index.enthaelt({1, 1, 9, 3}, -1));
}

TEST(InstancePrefixIndex, InstancesRegisteredAfterAGroupQueryAreFoundAsGroupMembers)
{
    InstancePrefixIndex index;
    index.registriere(instanz(1, {1, 2, 1}));
    ASSERT_FALSE(index.enthaelt({1, 1, -4, 7}, 1));
    index.registriere(instanz(1, {1, 4, 7}));
    EXPECT_TRUE(index.enthaelt({1, 1, -4, 7}, 1));
    EXPECT_TRUE(index.enthaelt({1, 1, 4, 7}, -1));
}

} // namespace
} // namespace ravlinrules_52_0
