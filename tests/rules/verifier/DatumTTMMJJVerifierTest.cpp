// Short dates TT.MM.JJ: month ends, leap days and the shape.
#include "rules/verifier/DatumTTMMJJVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// Checks day, month and shape of short dates through tables of value, expected id and reason. A
// valid date gives 0 and each kind of error gives the same 401, so only the reason text tells the
// rows apart. The three tests cover the last day of a month, February, and months or shapes
// outside the pattern.
TEST(DatumTTMMJJVerifierTest, MonthEnds)
{
    pruefeVerifierFaelle(DatumTTMMJJVerifier(), {
        {"31.01.21", 0, "January has 31 days"},
        {"32.01.21", 401, "32 January"},
        {"30.04.21", 0, "April has 30 days"},
        {"31.04.21", 401, "31 April"},
        {"31.06.21", 401, "31 June"},
        {"31.09.21", 401, "31 September"},
        {"30.11.21", 0, "November has 30 days"},
        {"31.11.21", 401, "31 November"},
        {"31.12.21", 0, "December has 31 days"},
        {"31.10.21", 0, "October has 31 days"},
        {"39.05.21", 401, "39 May"},
        {"00.01.21", 401, "day 00"},
    });
}

// With two digits the year has no century, so divisibility by 4 decides alone: 96 and 00 leave
// remainder 0 and admit 29 February, 23 leaves 3 and does not.
TEST(DatumTTMMJJVerifierTest, FebruaryAndLeapYears)
{
    pruefeVerifierFaelle(DatumTTMMJJVerifier(), {
        {"28.02.23", 0, "28 February"},
        {"29.02.24", 0, "leap year"},
        {"29.02.00", 0, "00 is divisible by 4"},
        {"29.02.96", 0, "leap year"},
        {"29.02.23", 401, "no leap year"},
        {"29.02.22", 401, "no leap year"},
        {"30.02.24", 401, "30 February"},
        {"31.02.24", 401, "31 February"},
        // The leap-year rule is one of February: other months keep their 29th.
        {"29.03.23", 0, "29 March of a year that is no leap year"},
        {"29.01.00", 0, "29 January"},
    });
}

// Day and month need two digits each, so "1.1.21" fails although it names a real date.
TEST(DatumTTMMJJVerifierTest, MonthsAndShape)
{
    pruefeVerifierFaelle(DatumTTMMJJVerifier(), {
        {"01.00.21", 401, "month 00"},
        {"01.13.21", 401, "month 13"},
        {"01.12.21", 0, "month 12"},
        {"1.1.21", 401, "one-digit day and month"},
        {"01.01.2021", 401, "four-digit year"},
        {"01/01/21", 401, "'/' instead of '.'"},
        {"01x01x21", 401, "the '.' is no wildcard"},
        {"01.01.2\xff", 401, "invalid UTF-8"},
        {"41.01.21", 401, "day beginning with 4"},
        {"01.21.21", 401, "month beginning with 2"},
        {"", 401, "empty"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
