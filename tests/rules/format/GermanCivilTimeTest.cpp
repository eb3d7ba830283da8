/*
 * Checks the conversion from UTC to German local time and the current date derived from it. Pairs
 * of UTC and local time run through one parameterized test, mostly a minute or a second before a
 * clock change and exactly on it; separate tests cover the date and the value that is no time.
 */
#include "rules/format/GermanCivilTime.h"

#include <gtest/gtest.h>

#include "tests/rules/format/Zeitpunkt.h"

namespace ravlinrules_52_0 {
namespace {

using test::zeitpunkt;

// Neither ptime carries a time zone; which clock a value belongs to follows from the field alone.
struct ZeitCase {
    boost::posix_time::ptime utc;
    boost::posix_time::ptime lokal;
};

class GermanCivilTimeTest : public testing::TestWithParam<ZeitCase> {};

TEST_P(GermanCivilTimeTest, SwitchesAtOneOClockUtcOnTheLastSundays)
{
    EXPECT_EQ(GetParam().lokal, toGermanLocalTime(GetParam().utc));
}

// The offset is one hour in winter and two in summer. In March 00:59 UTC gives 01:59 and 01:00
// gives 03:00, so local 02:00 to 02:59 is skipped. In October 00:59 gives 02:59 and 01:00 gives
// 02:00, so that hour occurs twice and the local time alone no longer identifies the moment.
INSTANTIATE_TEST_SUITE_P(Umstellungen, GermanCivilTimeTest,
                         testing::Values(ZeitCase{zeitpunkt(2024, 3, 31, 0, 59), zeitpunkt(2024, 3, 31, 1, 59)},
                                         ZeitCase{zeitpunkt(2024, 3, 31, 1, 0), zeitpunkt(2024, 3, 31, 3, 0)},
                                         ZeitCase{zeitpunkt(2024, 10, 27, 0, 59), zeitpunkt(2024, 10, 27, 2, 59)},
                                         ZeitCase{zeitpunkt(2024, 10, 27, 1, 0), zeitpunkt(2024, 10, 27, 2, 0)},
                                         ZeitCase{zeitpunkt(2026, 3, 29, 0, 59, 59), zeitpunkt(2026, 3, 29, 1, 59, 59)},
                                         ZeitCase{zeitpunkt(2026, 3, 29, 1, 0), zeitpunkt(2026, 3, 29, 3, 0)},
                                         ZeitCase{zeitpunkt(2026, 10, 25, 0, 59), zeitpunkt(2026, 10, 25, 2, 59)},
                                         ZeitCase{zeitpunkt(2026, 10, 25, 1, 0), zeitpunkt(2026, 10, 25, 2, 0)},
                                         // A Sunday in March that is not the last one.
                                         ZeitCase{zeitpunkt(2024, 3, 24, 1, 0), zeitpunkt(2024, 3, 24, 2, 0)},
                                         ZeitCase{zeitpunkt(2024, 1, 15, 12, 0), zeitpunkt(2024, 1, 15, 13, 0)},
                                         ZeitCase{zeitpunkt(2024, 7, 15, 12, 0), zeitpunkt(2024, 7, 15, 14, 0)}));

TEST(GermanCivilTimeDateTest, TodayFollowsTheGermanDate)
{
    // 23:30 UTC is 00:30 in Germany, already the next day and here the next year.
    EXPECT_EQ(boost::gregorian::date(2025, 1, 1), todayInGermanTime(zeitpunkt(2024, 12, 31, 23, 30)));
    EXPECT_EQ(boost::gregorian::date(2024, 12, 31), todayInGermanTime(zeitpunkt(2024, 12, 31, 22, 59)));
    // In summer the day changes at 22:00 UTC, two hours early instead of one.
    EXPECT_EQ(boost::gregorian::date(2024, 7, 1), todayInGermanTime(zeitpunkt(2024, 6, 30, 22, 0)));
}

TEST(GermanCivilTimeDateTest, SpecialValuesPassThrough)
{
    // No offset may turn the missing time into a real one.
    EXPECT_TRUE(toGermanLocalTime(test::KEIN_ZEITPUNKT).is_not_a_date_time());
}

} // namespace
} // namespace ravlinrules_52_0
