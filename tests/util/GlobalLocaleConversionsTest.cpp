// The conversions under a process-wide locale that groups digits and writes a decimal comma.
#include "util/FromString.h"
#include "util/NumberText.h"
#include "util/ToString.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <locale>

namespace tovi::util {
namespace {

// Replaces the punctuation of a locale, so that streams using it write 1234567.5 as "1.234.567,5"
// in fixed notation.
class GermanPunctuation : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds group sizes as character values, not digits: one byte of value 3, which
    // repeats for the groups further left.
    std::string do_grouping() const override { return "\3"; }
};

class GroupingGlobalLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The new locale owns the facet and deletes it with its last copy, so there is no delete
        // here. locale::global() returns the locale it replaces, which TearDown() needs.
        previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    }
    // The global locale belongs to the whole process; left in place, it would change the results
    // of later tests.
    void TearDown() override { std::locale::global(previous); }

private:
    std::locale previous;
};

TEST_F(GroupingGlobalLocale, StrictReadersAcceptNoDigitGrouping)
{
    // A stream under this locale would read "1.234" as 1234, so the refusal shows that the readers
    // do not follow its grouping.
    EXPECT_THROW(toInt("1.234"), boost::bad_lexical_cast);
    EXPECT_THROW(toLong("1.234"), boost::bad_lexical_cast);
    EXPECT_THROW(toInt64("1.234.567"), boost::bad_lexical_cast);
    EXPECT_THROW(toUnsigned("1.234"), boost::bad_lexical_cast);
    EXPECT_THROW(toDouble("1.234,5"), boost::bad_lexical_cast);
    EXPECT_THROW(toFloat("1.234.567"), boost::bad_lexical_cast);
    EXPECT_EQ(toInt("1234"), 1234);
    EXPECT_EQ(toUnsigned("1234"), 1234u);
}

TEST_F(GroupingGlobalLocale, FloatingReadersStillTakeCommaOrPoint)
{
    // The comma is the decimal sign of this locale and the point its group separator, yet both
    // still work as decimal signs.
    EXPECT_DOUBLE_EQ(toDouble("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(toDouble(" -2.25 "), -2.25);
    EXPECT_FLOAT_EQ(toFloat("1e3"), 1000.0f);
    EXPECT_THROW(toDouble(""), boost::bad_lexical_cast);
    EXPECT_THROW(toDouble("1e"), boost::bad_lexical_cast);
    EXPECT_THROW(toDouble("1,5x"), boost::bad_lexical_cast);
}

TEST_F(GroupingGlobalLocale, WritersNeverGroup)
{
    // The decimal comma matches the locale, but its grouping must not get into the texts.
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(1234567.5), "1234567,5");
    EXPECT_EQ(formatDecimal(1234567.5, 1), "1234567,5");
}

TEST_F(GroupingGlobalLocale, LenientReadersFollowTheLocale)
{
    EXPECT_EQ(localeDecimalPoint(), ",");
    EXPECT_DOUBLE_EQ(parseDecimal(" 1,5 "), 1.5);
    EXPECT_DOUBLE_EQ(parseDecimal("1234,5"), 1234.5);
}

} // namespace
} // namespace tovi::util
