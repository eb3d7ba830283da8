#include "util/xml/XPathStep.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace tovi::util::xml {
namespace {

XPathStep element(const char* name, int index)
{
    return {name, index, XPathStep::Element};
}

XPathStep attribute(const char* name)
{
    return {name, -1, XPathStep::Attribute};
}

const XPathStep kDescendant{"", -1, XPathStep::Descendant};

struct ParseCase {
    const char* text;
    XPath steps;
    const char* asText;
};

class XPathParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(XPathParse, GivesStepsAndTextForm)
{
    const ParseCase& c = GetParam();
    const XPath steps = parseXPath(c.text);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(toText(steps), c.asText);
}

INSTANTIATE_TEST_SUITE_P(Paths, XPathParse, ::testing::Values(
    ParseCase{"/", {}, ""},
    ParseCase{"", {}, ""},
    ParseCase{"/Ravlin[1]/DatenTeil[1]/Nutzdatenblock",
        {element("Ravlin", 1), element("DatenTeil", 1), element("Nutzdatenblock", -1)},
        "/Ravlin[1]/DatenTeil[1]/Nutzdatenblock"},
    ParseCase{"Virengeprueft", {element("Virengeprueft", -1)}, "/Virengeprueft"},
    ParseCase{"a//b", {element("a", -1), kDescendant, element("b", -1)}, "/a///b"},
    ParseCase{"/x/@id", {element("x", -1), attribute("id")}, "/x/@id"},
    ParseCase{"/a/", {element("a", -1)}, "/a"},
    ParseCase{"a[", {element("a[", -1)}, "/a["},
    ParseCase{"a]", {element("a]", -1)}, "/a]"},
    ParseCase{"//b", {kDescendant, element("b", -1)}, "///b"}));

TEST(XPathParse, RejectsNonNumericIndex)
{
    EXPECT_THROW(parseXPath("/a[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseXPathStep("a[1 ]"), boost::bad_lexical_cast);
}

struct MatchCase {
    const char* pattern;
    XPath elementPath;
    XPathMatch expected;
};

void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << c.pattern << " against " << toText(c.elementPath);
}

class XPathMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(XPathMatching, ComparesPatternWithElementPath)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(matchXPath(parseXPath(c.pattern), 0, c.elementPath, 0), c.expected) << c.pattern;
    EXPECT_EQ(matchesFully(parseXPath(c.pattern), c.elementPath), c.expected == FullMatch);
}

INSTANTIATE_TEST_SUITE_P(Patterns, XPathMatching, ::testing::Values(
    MatchCase{"/a[2]", {element("a", 1)}, NoMatch},
    MatchCase{"/a[2]", {element("a", 2)}, FullMatch},
    MatchCase{"/a[2]", {element("a", 2), element("b", 1)}, PrefixMatch},
    MatchCase{"/a", {element("a", 7)}, FullMatch},
    MatchCase{"/a/b", {element("a", 1)}, NoMatch},
    MatchCase{"/a/@id", {element("a", 1), attribute("id")}, FullMatch},
    MatchCase{"/a/@id", {element("a", 1), element("id", 1)}, NoMatch},
    MatchCase{"/a/id", {element("a", 1), attribute("id")}, NoMatch},
    MatchCase{"//b", {element("x", 1), element("y", 3), element("b", 2)}, FullMatch},
    MatchCase{"/x//b", {element("x", 1), element("b", 1)}, FullMatch},
    MatchCase{"/x//b", {element("x", 1), element("c", 1)}, NoMatch},
    MatchCase{"/x//b", {element("y", 1), element("b", 1)}, NoMatch},
    MatchCase{"/A", {element("a", 1)}, NoMatch},
    MatchCase{"//y//z", {element("x", 1), element("y", 1), element("q", 1), element("z", 1)}, FullMatch},
    MatchCase{"//y//z", {element("x", 1), element("z", 1), element("y", 1)}, NoMatch},
    MatchCase{"/x//", {element("x", 1), element("y", 1)}, FullMatch},
    MatchCase{"/x//", {element("x", 1)}, NoMatch},
    MatchCase{"/x//@id", {element("x", 1), element("y", 1), attribute("id")}, FullMatch},
    MatchCase{"//b[2]", {element("a", 1), element("b", 1)}, NoMatch},
    MatchCase{"/", {element("a", 1)}, PrefixMatch}));

TEST(XPathMatching, ManyDescendantStepsStayFast)
{
    XPath deep;
    for (int k = 0; k < 256; ++k)
        pushStep(deep, "e", 1, XPathStep::Element);
    EXPECT_EQ(matchXPath(parseXPath("//e//e//e//e//e//f"), 0, deep, 0), NoMatch);
    EXPECT_EQ(matchXPath(parseXPath("//e//e//e//e//e//e"), 0, deep, 0), FullMatch);
}

TEST(XPathMatching, ChildPathContinuesItsParent)
{
    const XPath child = concat(parseXPath("/a"), parseXPath("b"));
    EXPECT_EQ(matchXPath(child, 0, {element("a", 1), element("b", 1)}, 0), FullMatch);
    EXPECT_EQ(matchXPath(child, 0, {element("a", 1)}, 0), NoMatch);
    EXPECT_EQ(child, concat(parseXPath("/a"), parseXPath("/b")));
}

TEST(XPathSteps, PushAndPopWorkOnTheEnd)
{
    XPath path = parseXPath("/a");
    pushStep(path, "id", -1, XPathStep::Attribute);
    EXPECT_EQ(toText(path), "/a/@id");
    popStep(path);
    popStep(path);
    popStep(path);
    EXPECT_TRUE(isEmpty(path));
}

} // namespace
} // namespace tovi::util::xml
