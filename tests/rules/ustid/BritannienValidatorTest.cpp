// British VAT numbers, served under GB and XI by two instances of one validator.
#include "rules/ustid/BritannienValidator.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;
using test::ValidatorFall;

// The first seven digits are weighted 8 down to 2 and the last two digits added; the old series
// needs a multiple of 97, the new one after adding 55. 123456782 gives 112 + 82 = 194 = 2 * 97,
// and 123456727 gives 112 + 27 + 55 = 194. The barred blocks have fitting sums, so only the block
// rule rejects them: 010000090 gives 7 + 90 = 97. The list's backing array lives as long as the
// list, so both tests can read it.
const std::initializer_list<ValidatorFall> FAELLE{
    {"GD001", true, "government department below 500"},
    {"GD499", true, "government department below 500"},
    {"GD500", false, "government department from 500"},
    {"HA500", true, "health authority from 500"},
    {"HA999", true, "health authority up to 999"},
    {"HA499", false, "health authority below 500"},
    {"gd001", false, "lower case"},
    {"XY001", false, "other prefix"},
    {"GD1A1", false, "letter in the number"},
    {"123456782", true, "old series"},
    {"000000195", true, "old series, block 0000001"},
    {"123456782001", true, "old series with branch 001"},
    {"123456782000", false, "branch 000"},
    {"12345678200A", false, "letter in the branch"},
    {"123456783", false, "weighted sum fits neither series"},
    {"999999973", false, "old series, block in 9990001-9999999"},
    {"950000087", false, "old series, block in 9490001-9700000"},
    {"010000090", false, "old series, block in 100000-999999"},
    {"100000132", true, "new series (+55), block above 1000000"},
    {"123456727", true, "new series"},
    {"050000007", false, "new series, block up to 1000000"},
    {"000000000", false, "all zeros"},
    {"000000000001", false, "all zeros with a branch"},
    {"12345678", false, "eight characters"},
    {"1234567820", false, "ten characters"},
    {"", false, "empty"},
};

TEST(BritannienValidatorTest, GreatBritain)
{
    const BritannienValidator validator("GB");
    EXPECT_EQ("GB", validator.countryCode());
    pruefeFaelle(validator, FAELLE);
}

// The code passed in must change countryCode and no verdict.
TEST(BritannienValidatorTest, NorthernIrelandIsCheckedLikeGreatBritain)
{
    const BritannienValidator validator("XI");
    EXPECT_EQ("XI", validator.countryCode());
    pruefeFaelle(validator, FAELLE);
}

} // namespace
} // namespace ravlinrules_52_0
