/*
 * Checks how a configuration list is built and searched. Building puts one isBetaVersion entry
 * with the value "false" at the front and removes any the caller gave, and lookups return the
 * first match or null.
 */
#include "comp/tovioxa2/ConfigurationList.h"

#include <gtest/gtest.h>

using namespace tovi::oxa2;

namespace {

TEST(ConfigurationListTest, PutsAFalseBetaVersionFirstAndDropsTheGivenOnes) {
    const ConfigurationList list =
        makeConfigurationList({{"a", "1"}, {"isBetaVersion", "true"}, {"b", "2"}, {"isBetaVersion", "false"}});
    EXPECT_EQ(list, (ConfigurationList{{"isBetaVersion", "false"}, {"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(makeConfigurationList({}), (ConfigurationList{{"isBetaVersion", "false"}}));
}

// Keys are case-sensitive: "IsBetaVersion" is an ordinary key and stays, so three given entries
// plus the one in front make 4.
TEST(ConfigurationListTest, KeepsDuplicateKeysAndFindsTheFirst) {
    const ConfigurationList list = makeConfigurationList({{"a", "1"}, {"IsBetaVersion", "x"}, {"a", "2"}});
    ASSERT_EQ(list.size(), 4u);
    ASSERT_NE(findConfigurationValue(list, "a"), nullptr);
    EXPECT_EQ(*findConfigurationValue(list, "a"), "1");
    EXPECT_EQ(*findConfigurationValue(list, "IsBetaVersion"), "x");
    EXPECT_EQ(findConfigurationValue(list, "A"), nullptr);
}

} // namespace
