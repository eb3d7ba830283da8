#include "util/Version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tovi::util {
namespace {

struct ParseCase {
    const char* text;
    std::vector<short> parts;
    bool complete;
    const char* asText;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class VersionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VersionParse, ReadsDigitRuns)
{
    const ParseCase& c = GetParam();
    Version v(c.text);
    EXPECT_EQ(v.getParts(), c.parts);
    EXPECT_EQ(v.isComplete(), c.complete);
    EXPECT_EQ(v.toString(), c.asText);
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionParse, ::testing::Values(
    ParseCase{"2025, 42, 1, 4", {2025, 42, 1, 4}, true, "2025, 42, 1, 4"},
    ParseCase{"42.0.0.0", {42, 0, 0, 0}, true, "42, 0, 0, 0"},
    ParseCase{"1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
    ParseCase{"", {0, 0, 0, 0}, false, ""},
    ParseCase{"abc", {0, 0, 0, 0}, false, ""},
    ParseCase{"1.2.3.4.5", {1, 2, 3, 4, 5}, true, "1, 2, 3, 4"},
    ParseCase{"1.40000.3.4", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
    ParseCase{"007.8", {7, 8, 0, 0}, false, "7, 8, 0, 0"},
    ParseCase{"R42/1/4/0", {42, 1, 4, 0}, true, "42, 1, 4, 0"},
    ParseCase{"1..2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
    ParseCase{"32767.1.1.1", {32767, 1, 1, 1}, true, "32767, 1, 1, 1"},
    ParseCase{"1.2.3.32768", {1, 2, 3, 0}, false, "1, 2, 3, 0"}));

TEST(Version, ComparesNumericallyOnFirstFourParts)
{
    EXPECT_GT(Version("1.10.0.0"), Version("1.9.0.0"));
    EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4"));
    EXPECT_EQ(Version::compare(Version("1.0.0.0"), Version("2.0.0.0")), -1);
    EXPECT_EQ(Version::compare(Version("2.0.0.0"), Version("1.0.0.0")), 1);
    EXPECT_LE(Version("1.2.3.4"), Version("1.2.3.4"));
    EXPECT_NE(Version("1.2.3.4"), Version("1.2.3.5"));
}

TEST(Version, ComparesSetPartsAsSigned)
{
    Version negative(-1, 0, 0, 0);
    EXPECT_LT(negative, Version());
    EXPECT_EQ(negative.toString(), "-1, 0, 0, 0");
}

TEST(Version, SettersOverwriteTheirPart)
{
    Version v;
    v.setMajor(4);
    v.setMinor(3);
    v.setRevision(2);
    v.setBuild(1);
    EXPECT_EQ(v.toString(), "4, 3, 2, 1");
    EXPECT_FALSE(v.isComplete());
}

TEST(Version, StreamsItsText)
{
    std::ostringstream out;
    out << Version("2025, 42, 1, 4");
    EXPECT_EQ(out.str(), "2025, 42, 1, 4");
}

TEST(Version, BuildVersions)
{
    EXPECT_EQ(makeFileVersion()->toString(), "2025, 42, 1, 4");
    EXPECT_EQ(makeProductVersion()->toString(), "42, 1, 4, 0");
    EXPECT_TRUE(makeFileVersion()->isComplete());
    EXPECT_EQ(getMajorVersionText(), "42.0.0.0");
}

} // namespace
} // namespace tovi::util
