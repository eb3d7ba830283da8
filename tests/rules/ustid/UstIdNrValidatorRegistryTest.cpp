// The registry of national VAT-number validators: which codes it serves and which validator answers each.
#include "rules/ustid/UstIdNrValidatorRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace ravlinrules_52_0 {
namespace {

const UstIdNrValidatorRegistry& registry() { return UstIdNrValidatorRegistry::instance(); }

TEST(UstIdNrValidatorRegistryTest, IsOneInstance)
{
    EXPECT_EQ(&UstIdNrValidatorRegistry::instance(), &registry());
}

TEST(UstIdNrValidatorRegistryTest, KnowsNoValidatorForOtherCodes)
{
    for (const char* code : {"GR", "CH", "US", "de", "De", "", "D", "DEU", "EU"}) {
        EXPECT_EQ(nullptr, registry().getValidator(code)) << code;
    }
}

TEST(UstIdNrValidatorRegistryTest, GermanValidatorOfTheMapRejectsALeadingZeroTheExtraOneAdmitsIt)
{
    const IUstIdNrValidator* deutschland = registry().getValidator("DE");
    ASSERT_NE(nullptr, deutschland);
    const IUstIdNrValidator& mitNull = registry().getDeutschlandValidatorMitFuehrenderNull();
    EXPECT_NE(deutschland, &mitNull);
    EXPECT_EQ("DE", mitNull.countryCode());
    EXPECT_FALSE(deutschland->check("012345679"));
    EXPECT_TRUE(mitNull.check("012345679"));
    EXPECT_TRUE(deutschland->check("136695976"));
    EXPECT_TRUE(mitNull.check("136695976"));
}

} // namespace
} // namespace ravlinrules_52_0
