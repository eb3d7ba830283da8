// Date ranges: construction from special values, validity and overlap with shared end days.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ValueTestSupport.h"
#include "rules/eval/values/DatumBereich.h"
#include "tests/rules/eval/data/RecordingRuntimeLogger.h"

namespace ravlinrules_52_0 {
namespace {

using testing::zeit;

// Checks the validity and overlap of DatumBereich with day ranges in January 2024, and its refusal
// of special time values. The fixture's helper builds the ranges with the fixture's logger, so the
// tests differ only in their day numbers.
class DatumBereichTest : public ::testing::Test {
protected:
    DatumBereich januar(int von, int bis) { return DatumBereich(zeit(von, 1, 2024), zeit(bis, 1, 2024), logger); }

    // Must stay declared before logger, which is constructed from it; members are initialised in
    // this order and destroyed in reverse.
    testing::RecordingRuntimeLogger protokoll;
    ValidationLogger logger{protokoll};
};

TEST_F(DatumBereichTest, OverlapIncludesTheEndDays)
{
    EXPECT_TRUE(januar(1, 10).overlaps(januar(10, 20)));
    EXPECT_TRUE(januar(10, 20).overlaps(januar(1, 10)));
    EXPECT_FALSE(januar(1, 9).overlaps(januar(10, 20)));
    EXPECT_FALSE(januar(10, 20).overlaps(januar(1, 9)));
    EXPECT_TRUE(januar(1, 31).overlaps(januar(5, 6)));
    EXPECT_TRUE(januar(5, 5).overlaps(januar(5, 5)));
}

TEST_F(DatumBereichTest, RangeEndingBeforeItStartsOverlapsNothing)
{
    // Building a reversed range does not throw; it is merely invalid and overlaps nothing, itself
    // included.
    const DatumBereich verkehrt = januar(20, 1);
    EXPECT_FALSE(verkehrt.isValid());
    EXPECT_TRUE(januar(1, 1).isValid());
    EXPECT_FALSE(verkehrt.overlaps(januar(1, 31)));
    EXPECT_FALSE(januar(1, 31).overlaps(verkehrt));
    EXPECT_FALSE(verkehrt.overlaps(verkehrt));
}

TEST_F(DatumBereichTest, OverlapsAnyOfAList)
{
    // The reversed range in the middle must neither match nor end the search: 18 to 25 still meets
    // the last entry on day 18, and 5 to 14 fits between day 3 and day 15.
    const std::vector<DatumBereich> liste{januar(1, 3), januar(20, 1), januar(15, 18)};
    EXPECT_TRUE(januar(18, 25).overlapsAny(liste));
    EXPECT_FALSE(januar(5, 14).overlapsAny(liste));
    EXPECT_FALSE(januar(5, 14).overlapsAny({}));
}

TEST_F(DatumBereichTest, SpecialValuesAreRejected)
{
    const boost::posix_time::ptime ohne(boost::posix_time::not_a_date_time);
    for (const auto& [von, bis] : {std::pair{ohne, zeit(1, 1, 2024)}, std::pair{zeit(1, 1, 2024), ohne},
                                   std::pair{zeit(1, 1, 2024), boost::posix_time::ptime(boost::posix_time::pos_infin)}}) {
        // Written out because EXPECT_THROW would not compare the message.
        try {
            DatumBereich(von, bis, logger);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
        }
    }
}

} // namespace
} // namespace ravlinrules_52_0
