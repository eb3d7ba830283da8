/*
 * Compiles each number pattern and checks which texts it accepts as a whole, one parameterised
 * test run per table row.
 */
#include "rules/NumberPatterns.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {
namespace {

struct NumberCase {
    const char* pattern;
    const char* value;
    bool accepted;
};

class NumberPatternsTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberPatternsTest, AcceptsExactlyItsNumbers)
{
    // Pattern and value are named locals, so both live as long as the match that works on them.
    const RegexPattern pattern(GetParam().pattern);
    const std::string value = GetParam().value;
    EXPECT_EQ(GetParam().accepted, RegexMatch(pattern, value).matchesWhole());
}

// The minus is optional in MUSTER_ZAHL_KOMMA and a plus is refused; the PLUS patterns demand the
// plus, so a bare 5 fails. A separator needs digits after it, and 1x5 shows that the point is
// literal, not a wildcard.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberPatternsTest,
    testing::Values(NumberCase{MUSTER_ZAHL_KOMMA, "-12,5", true}, NumberCase{MUSTER_ZAHL_KOMMA, "7", true},
                    NumberCase{MUSTER_ZAHL_KOMMA, "12,", false}, NumberCase{MUSTER_ZAHL_KOMMA, "1,2,3", false},
                    NumberCase{MUSTER_ZAHL_KOMMA, "1.5", false}, NumberCase{MUSTER_ZAHL_KOMMA, "+1", false},
                    NumberCase{MUSTER_ZAHL_PUNKT, "-1.5", true}, NumberCase{MUSTER_ZAHL_PUNKT, "1x5", false},
                    NumberCase{MUSTER_ZAHL_PUNKT, "1,5", false}, NumberCase{MUSTER_ZAHL_MIT_PLUS_KOMMA, "+1,25", true},
                    NumberCase{MUSTER_ZAHL_MIT_PLUS_KOMMA, "5", false},
                    NumberCase{MUSTER_ZAHL_MIT_PLUS_PUNKT, "+3.0", true},
                    NumberCase{MUSTER_ZAHL_MIT_PLUS_PUNKT, "+3,0", false}));

} // namespace
} // namespace ravlinrules_52_0
