// The registry of national VAT-number validators: which codes it serves and which validator answers each.
#include "rules/ustid/UstIdNrValidatorRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/ustid/BritannienValidator.h"

namespace ravlinrules_52_0 {
namespace {

// Reads the one shared registry and asks it for validators by country code. An unknown code yields
// a null pointer, so the tests assert the pointer before they use it. Germany has a second
// validator, which is reached by a method of its own and not by a code.
const UstIdNrValidatorRegistry& registry() { return UstIdNrValidatorRegistry::instance(); }

TEST(UstIdNrValidatorRegistryTest, IsOneInstance)
{
    EXPECT_EQ(&UstIdNrValidatorRegistry::instance(), &registry());
}

TEST(UstIdNrValidatorRegistryTest, ServesTwentyNineCodesEachByItsOwnValidator)
{
    const char* codes[] = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV", "LT",
                           "LU", "MT", "NL", "XI", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    // A set keeps equal pointers once, so its final size shows whether two codes share an object.
    std::set<const IUstIdNrValidator*> validatoren;
    for (const char* code : codes) {
        const IUstIdNrValidator* validator = registry().getValidator(code);
        // The assertion ends the test on a null pointer, because the next line dereferences it.
        ASSERT_NE(nullptr, validator) << code;
        EXPECT_EQ(code, validator->countryCode());
        validatoren.insert(validator);
    }
    EXPECT_EQ(29u, validatoren.size());
}

TEST(UstIdNrValidatorRegistryTest, NorthernIrelandIsCheckedLikeGreatBritain)
{
    const IUstIdNrValidator* nordirland = registry().getValidator("XI");
    const IUstIdNrValidator* britannien = registry().getValidator("GB");
    ASSERT_NE(nullptr, nordirland);
    ASSERT_NE(nullptr, britannien);
    // The cast yields null if the object behind XI is not a BritannienValidator, so this checks
    // the type and not just the behaviour.
    EXPECT_NE(nullptr, dynamic_cast<const BritannienValidator*>(nordirland));
    // Only agreement between the two validators is tested here, not which of the numbers are
    // valid.
    for (const char* nummer : {"123456782", "100000132", "GD001", "HA500", "999999973", "123456783"}) {
        EXPECT_EQ(britannien->check(nummer), nordirland->check(nummer)) << nummer;
    }
}

TEST(UstIdNrValidatorRegistryTest, KnowsNoValidatorForOtherCodes)
{
    // The lookup is exact: Greece is served as EL and not as GR, lower case does not match, and
    // neither a part of a code nor a longer one finds an entry.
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
    // The check digit of 012345679 fits, so the two verdicts differ only because of the leading
    // zero; 136695976 passes in both.
    EXPECT_FALSE(deutschland->check("012345679"));
    EXPECT_TRUE(mitNull.check("012345679"));
    EXPECT_TRUE(deutschland->check("136695976"));
    EXPECT_TRUE(mitNull.check("136695976"));
}

} // namespace
} // namespace ravlinrules_52_0
