// Short month dates MM.JJ.
#include "rules/verifier/DatumMMJJVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// Expects 0 for a month from 01 to 12, a dot and a two-digit year, and 401 for the other values.
// One id covers a wrong month and a wrong shape, so "13.21" and "12-21" look alike to the caller.
// The whole string must match, including its end.
TEST(DatumMMJJVerifierTest, MonthOneToTwelveAnyYear)
{
    pruefeVerifierFaelle(DatumMMJJVerifier(), {
        {"12.99", 0, "December"},
        {"01.00", 0, "January, year 00"},
        {"10.21", 0, "October"},
        {"09.21", 0, "September"},
        {"00.21", 401, "month 00"},
        {"13.21", 401, "month 13"},
        {"19.21", 401, "month 19"},
        {"20.21", 401, "first digit 2"},
        {"1.21", 401, "one-digit month"},
        {"12.2021", 401, "four-digit year"},
        {"12-21", 401, "'-' instead of '.'"},
        {"12x21", 401, "the '.' is no wildcard"},
        {"12.21\n", 401, "trailing line feed"},
        {" 12.21", 401, "leading blank"},
        {"", 401, "empty"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
