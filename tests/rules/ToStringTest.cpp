/*
 * Checks that toString writes integers as plain digits while the global C++ locale groups
 * thousands with a full stop. The fixture installs that locale before each test and puts the
 * earlier one back afterwards.
 */
#include "rules/ToString.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <string>

namespace ravlinrules_52_0 {
namespace {

// A locale that groups thousands with a full stop, as a German user locale does.
struct GroupingPunct : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class ToStringTest : public testing::Test {
protected:
    // The new locale takes ownership of the facet through its reference count, so nothing deletes
    // it here.
    void SetUp() override { previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct)); }
    void TearDown() override { std::locale::global(previous); }

    std::locale previous;
};

TEST_F(ToStringTest, IgnoresTheProcessLocale)
{
    EXPECT_EQ("-5", toString(-5));
    EXPECT_EQ("1234567", toString(1234567));
    EXPECT_EQ("0", toString(0));
    EXPECT_EQ(std::to_string(INT_MIN), toString(INT_MIN));
    EXPECT_EQ("-9223372036854775808", toString(LONG_MIN));
    EXPECT_EQ("9223372036854775807", toString(LONG_MAX));
}

} // namespace
} // namespace ravlinrules_52_0
