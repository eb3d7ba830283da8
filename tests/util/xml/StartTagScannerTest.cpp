// The start-tag scanner before the parser, on its own (chunk by chunk) and inside the reader.
#include "util/xml/XmlReader.h"
#include "util/xml/internal/StartTagScanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovi::util::xml {
namespace internal {

// Found by argument lookup, for the comparisons below.
bool operator==(const TagBounds& a, const TagBounds& b)
{
    return a.begin == b.begin && a.end == b.end && a.closes == b.closes;
}

void PrintTo(const TagBounds& tag, std::ostream* out)
{
    *out << (tag.closes ? "close[" : "open[") << tag.begin << "," << tag.end << ")";
}

} // namespace internal

namespace {

using internal::StartTagScanner;
using internal::TagBounds;

std::string attributes(std::size_t count)
{
    std::string text;
    for (std::size_t k = 0; k < count; ++k)
        text += " a" + std::to_string(k) + "=\"\"";
    return text;
}

// How many bytes the scanner lets through, fed in chunks of `chunk` bytes.
std::size_t passed(const std::string& xml, std::size_t chunk, StartTagScanner& scanner)
{
    std::size_t total = 0;
    for (std::size_t pos = 0; pos < xml.size(); pos += chunk) {
        const std::size_t length = std::min(chunk, xml.size() - pos);
        const std::size_t taken = scanner.scan(xml.data() + pos, length);
        total += taken;
        if (taken < length)
            break;
    }
    return total;
}

const std::string kTooLong = "Ein Start-Tag der XML-Daten ist laenger als 1048576 Bytes";
const std::string kTooMany = "Ein Start-Tag der XML-Daten hat mehr als 10000 Attribute";
const std::string kDoctype = "DOCTYPE-Deklarationen sind in den XML-Daten nicht erlaubt";

struct ScanCase {
    const char* name;
    std::string xml;
    std::string violation;
};

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartTagScan : public ::testing::TestWithParam<ScanCase> {};

// Chunk sizes of one byte up to the whole text cut the markers ("-->", "]]>", "?>") everywhere.
TEST_P(StartTagScan, FindsTheSameInEveryChunking)
{
    const ScanCase& c = GetParam();
    for (std::size_t chunk : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), std::size_t(4096),
             c.xml.size()}) {
        SCOPED_TRACE(chunk);
        StartTagScanner scanner;
        const std::size_t taken = passed(c.xml, chunk, scanner);
        EXPECT_EQ(scanner.getViolation(), c.violation);
        if (c.violation.empty())
            EXPECT_EQ(taken, c.xml.size());
        else
            EXPECT_LT(taken, c.xml.size());
        EXPECT_EQ(scanner.scan("<a>", 3), c.violation.empty() ? 3u : 0u);
    }
}

const std::string kMegabyte(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(Texts, StartTagScan, ::testing::Values(
    ScanCase{"AttributesAtTheLimit", "<r" + attributes(10000) + "/>", ""},
    ScanCase{"AttributesBeyondTheLimit", "<r" + attributes(10001) + "/>", kTooMany},
    ScanCase{"ManyTagsOfFewAttributes", "<r>" + std::string(20000, ' ') + "<a x='1' y=\"2\"/><b z='=>'/></r>", ""},
    ScanCase{"LongValue", "<r v=\"" + kMegabyte + "\"/>", kTooLong},
    ScanCase{"LongName", "<r" + kMegabyte + ">", kTooLong},
    ScanCase{"TagJustBelowTheLimit", "<r v=\"" + kMegabyte.substr(9) + "\"/>", ""},
    ScanCase{"QuotedEqualsAndGreaterThan", "<r v=\"" + std::string(20000, '=') + "\" w='>>'/>", ""},
    ScanCase{"Comment", "<r><!-- <a " + attributes(10001) + " --> <!-- - -- -> --></r>", ""},
    ScanCase{"AfterAComment", "<r><!-- x --><a" + attributes(10001) + "/></r>", kTooMany},
    ScanCase{"CData", "<r><![CDATA[<a " + attributes(10001) + " ] ]] ]>]]></r>", ""},
    ScanCase{"ProcessingInstruction", "<?x <a" + attributes(10001) + " ? >?><r/>", ""},
    ScanCase{"Doctype", "<!DOCTYPE r SYSTEM \">\" [<!ENTITY e '<a" + attributes(10001) + "'>]><r/>", kDoctype},
    ScanCase{"DoctypeWithoutSubset", "<?xml version='1.0'?><!DOCTYPE r><r/>", kDoctype},
    ScanCase{"DoctypeOnlyInCommentsAndValues", "<r v='<!DOCTYPE r>'><!--<!DOCTYPE r>--><![CDATA[<!DOCTYPE r>]]>"
        "<?p <!DOCTYPE r>?></r>", ""},
    // Left to the parser, which refuses them as malformed.
    ScanCase{"OtherDeclaration", "<!ENTITY e \">\" '<a" + attributes(10001) + "'><!doctype r><!DOCTYP r><r/>", ""},
    ScanCase{"ContentLongerThanATag", "<r>" + kMegabyte + kMegabyte + "</r>", ""},
    ScanCase{"EndTag", "<r></r" + kMegabyte + kMegabyte + ">", ""}));

struct TagCase {
    const char* name;
    std::string xml;
    std::vector<TagBounds> tags; // in document order
};

void PrintTo(const TagCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every recorded tag, oldest first, taking each as what it is.
std::vector<TagBounds> drain(StartTagScanner& scanner)
{
    std::vector<TagBounds> tags;
    for (;;) {
        std::optional<TagBounds> tag = scanner.takeTag(false);
        if (!tag)
            tag = scanner.takeTag(true);
        if (!tag)
            return tags;
        tags.push_back(*tag);
    }
}

class TagRecord : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagRecord, HoldsEveryTagInDocumentOrder)
{
    const TagCase& c = GetParam();
    for (std::size_t chunk : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), c.xml.size()}) {
        SCOPED_TRACE(chunk);
        StartTagScanner scanner;
        ASSERT_EQ(passed(c.xml, chunk, scanner), c.xml.size());
        EXPECT_EQ(drain(scanner), c.tags);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TagRecord, ::testing::Values(
    TagCase{"Nested", "<r><a>x</a></r>", {{0, 3, false}, {3, 6, false}, {7, 11, true}, {11, 15, true}}},
    TagCase{"EmptyElementOpensAndCloses", "<r><a k='1'/></r>", {{0, 3, false}, {3, 13, false}, {3, 13, true},
        {13, 17, true}}},
    TagCase{"SlashOnlyInAValue", "<r v='/'><a v=\"/\" /></r >", {{0, 9, false}, {9, 20, false}, {9, 20, true},
        {20, 25, true}}},
    TagCase{"QuotedAngles", "<r v='>' w=\"<\"></r>", {{0, 15, false}, {15, 19, true}}},
    TagCase{"SkipsCommentsCDataAndInstructions", "<?xml version='1.0'?><r><!-- <a> --><![CDATA[</r>]]><?p <a>?>"
        "</r>", {{21, 24, false}, {61, 65, true}}},
    TagCase{"CountsAByteOrderMark", "\xEF\xBB\xBF<r/>", {{3, 7, false}, {3, 7, true}}}));

TEST(TagRecord, GivesATagOnlyAsTheKindAskedFor)
{
    StartTagScanner scanner;
    ASSERT_EQ(scanner.scan("<r></r>", 7), 7u);
    EXPECT_FALSE(scanner.takeTag(true));
    EXPECT_EQ(scanner.takeTag(false), (TagBounds{0, 3, false}));
    EXPECT_FALSE(scanner.takeTag(false));
    EXPECT_EQ(scanner.takeTag(true), (TagBounds{3, 7, true}));
    EXPECT_FALSE(scanner.takeTag(true));
}

TEST(StartTagLimits, ReaderRefusesTheTagBeforeTheParserHoldsIt)
{
    QueryPathNode root;
    root.addChild(QueryPathNode("/r/a", -1));
    for (const auto& [xml, text] : {std::pair{"<r" + attributes(10001) + "><a>1</a></r>", kTooMany},
             std::pair{"<r><a>1</a><a v='" + kMegabyte + "'>2</a></r>", kTooLong},
             std::pair{"<r><a>1</a><" + kMegabyte + "/></r>", kTooLong}}) {
        XmlResultSet result;
        readXmlPaths(result, xml.data(), xml.size(), root, "", nullptr, "");
        EXPECT_EQ(result.getStatus(), XmlResultSet::ReaderError);
        EXPECT_EQ(result.getErrorText(), text);
    }
    const std::string atLimit = "<r" + attributes(10000) + "><a>1</a></r>";
    XmlResultSet result;
    readXmlPaths(result, atLimit.data(), atLimit.size(), root, "", nullptr, "");
    EXPECT_EQ(result.getStatus(), 0) << result.getErrorText();
    EXPECT_EQ(result.getValues(0), std::vector<std::string>{"1"});
}

} // namespace
} // namespace tovi::util::xml
