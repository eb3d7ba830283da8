/*
 * Runs readXmlPaths and the one-value helpers over small documents and checks the values, byte
 * ranges, prefix declarations, nested results, stop points and status codes they give. Most tests
 * build a path tree with rootWith, parse through read and compare the outcome by column, where a
 * column's number is the position of its path among the root's children. Results point into the
 * caller's text, so tests that continue a parse pass the same string and the same holder to the
 * next call. A bad document shows as a status and an error text in the result, whereas a malformed
 * path throws.
 */
#include "util/xml/XmlReader.h"
#include "util/xml/internal/XmlParserContext.h"
#include "tests/util/xml/RawValues.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tovi::util::xml {
namespace {

// One path to ask for. A maxCount of -1 keeps all occurrences, a positive one the first so many:
// with 2, the values 1, 2, 3 give 1 and 2.
struct QueryPath {
    std::string path;
    int maxCount;
};

// Puts the paths directly under the root in the order given, so paths[k] answers in column k; the
// tests index their results by that position.
QueryPathNode rootWith(const std::vector<QueryPath>& paths)
{
    QueryPathNode root;
    for (const QueryPath& p : paths)
        root.addChild(QueryPathNode(p.path, p.maxCount));
    return root;
}

// Dereferences the shared maps, one per value of the column, so that a comparison looks at their
// contents and not at which map object is shared.
std::vector<PrefixMap> prefixMaps(const XmlResultSet& result, int column)
{
    std::vector<PrefixMap> maps;
    for (const SharedPrefixMap& map : result.getPrefixMappings(column))
        maps.push_back(*map);
    return maps;
}

// The document lives as long as the result that points into it.
struct Reading {
    std::string xml;
    XmlResultSet result;
};

Reading read(std::string xml, const QueryPathNode& root, const std::string& stopPath = "",
    const std::string& expectedEncoding = "")
{
    // The text moves into the Reading first and is parsed there, because the parameter no longer
    // holds it after the move and the ranges refer to the bytes that were parsed.
    Reading r{std::move(xml), XmlResultSet()};
    readXmlPaths(r.result, r.xml.data(), r.xml.size(), root, stopPath, nullptr, expectedEncoding);
    return r;
}

// One document with the paths to read from it. expected[k] belongs to paths[k]; an empty list
// means the path had no value, which differs from a list holding one empty string.
struct ValueCase {
    const char* name;
    std::string xml;
    std::vector<QueryPath> paths;
    std::vector<std::vector<std::string>> expected; // raw values per column
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of a dump of the struct's bytes.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReaderValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ReaderValues, CapturesRawRanges)
{
    const ValueCase& c = GetParam();
    const Reading r = read(c.xml, rootWith(c.paths));
    // ASSERT ends the test here on a parse error, so that the loop below does not add follow-up
    // failures for columns that were not filled.
    ASSERT_EQ(r.result.getStatus(), 0) << r.result.getErrorText();
    for (std::size_t k = 0; k < c.expected.size(); ++k)
        EXPECT_EQ(rawValues(r.result, static_cast<int>(k)), c.expected[k]) << c.paths[k].path;
}

// An index counts siblings of the same name only: the b between two a elements leaves the second
// one a[2], and a[3] finds nothing. An empty tag and an empty pair both give "", while a blank
// between the tags is kept. Paths ignore prefixes, so p:id answers to @id; the xmlns declarations
// standing before it must still be stepped over for its range to be right. Quotes and '>' inside
// an attribute value do not end it early.
INSTANTIATE_TEST_SUITE_P(Documents, ReaderValues, ::testing::Values(
    ValueCase{"FirstOccurrenceOnly", "<r><a>1</a><a>2</a><a>3</a></r>", {{"/r/a", 1}}, {{"1"}}},
    ValueCase{"EveryOccurrence", "<r><a>1</a><a>2</a><a>3</a></r>", {{"/r/a", -1}}, {{"1", "2", "3"}}},
    ValueCase{"AtMostTwo", "<r><a>1</a><a>2</a><a>3</a></r>", {{"/r/a", 2}}, {{"1", "2"}}},
    ValueCase{"OccurrenceIndex", "<r><a>1</a><b/><a>2</a></r>", {{"/r[1]/a[2]", -1}, {"/r/a[3]", -1}},
        {{"2"}, {}}},
    ValueCase{"EmptyElements", "<r><a/><a></a><a> </a></r>", {{"/r/a", -1}}, {{"", "", " "}}},
    ValueCase{"ChildMarkupStaysInValue", "<r><a>1<b x='y'/>2<!--c--></a></r>", {{"/r/a", 1}},
        {{"1<b x='y'/>2<!--c-->"}}},
    ValueCase{"RootValue", "<r>x<a/>y</r>", {{"/r", 1}}, {{"x<a/>y"}}},
    ValueCase{"EntitiesStayRaw", "<r a=\"x&amp;y\">&lt;&#65;</r>", {{"/r", 1}, {"/r/@a", 1}},
        {{"&lt;&#65;"}, {"x&amp;y"}}},
    ValueCase{"Attributes", "<r>\n<e  one = \"1\"\ttwo='2>' three=\"'3'\"/></r>",
        {{"/r/e/@one", 1}, {"/r/e/@two", 1}, {"/r/e/@three", 1}, {"/r/e/@four", 1}},
        {{"1"}, {"2>"}, {"'3'"}, {}}},
    ValueCase{"AttributeIsNoElement", "<r id=\"1\"><id>2</id></r>", {{"/r/@id", -1}, {"/r/id", -1}}, {{"1"}, {"2"}}},
    ValueCase{"NamespaceDeclarationsCountAsAttributes",
        "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\" p:id=\"7\"><p:a>v</p:a></r>",
        {{"/r/@id", 1}, {"/r/a", 1}}, {{"7"}, {"v"}}},
    ValueCase{"Descendants", "<r><x><b>1</b></x><b>2</b><y><z><b>3</b></z></y></r>", {{"//b", -1}, {"/r//z/b", -1}},
        {{"1", "2", "3"}, {"3"}}},
    ValueCase{"CommentsAndPiAround", "<?xml version=\"1.0\"?><!--c--><?pi x?><r><a>1</a></r><!--end-->",
        {{"/r/a", -1}}, {{"1"}}},
    ValueCase{"MultiByteText", "<r><a>Gr\xC3\xBC\xC3\x9F" "e</a><b x=\"\xE2\x82\xAC\"/></r>",
        {{"/r/a", 1}, {"/r/b/@x", 1}}, {{"Gr\xC3\xBC\xC3\x9F" "e"}, {"\xE2\x82\xAC"}}},
    ValueCase{"CData", "<r><a><![CDATA[<x>&]]></a></r>", {{"/r/a", 1}}, {{"<![CDATA[<x>&]]>"}}}));

TEST(ReaderValues, LongContentIsCapturedWhole)
{
    // Longer than the parser's buffers, with references and a comment across their boundaries.
    std::string content;
    // One piece in 97 is the 18-byte one with the references and the comment, the other 96 have 9
    // bytes. The pattern thus repeats after 882 bytes and drifts against a block size that is no
    // multiple of that.
    for (int k = 0; content.size() < 3 * 1024 * 1024; ++k)
        content += k % 97 == 0 ? "&amp;<!--x-->&#65;" : "QUJDRA==\n";
    std::string attribute;
    // A parser turns a line feed in an attribute value into a blank. Getting the line feeds back
    // shows that the value comes from the document's bytes and not from the parser's normalised
    // text.
    while (attribute.size() < 100000)
        attribute += "QUJD&amp;\n";
    const Reading r = read("<r><a>" + content + "</a><a k=\"" + attribute + "\"/></r>",
        rootWith({{"/r/a", -1}, {"/r/a/@k", 1}}));
    ASSERT_FALSE(r.result.hasError()) << r.result.getErrorText();
    const std::vector<std::string> values = rawValues(r.result, 0);
    // The second a carries only the attribute but still counts as an occurrence, with an empty
    // value.
    ASSERT_EQ(values.size(), 2u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text, as EXPECT_EQ
    // would.
    EXPECT_TRUE(values[0] == content);
    EXPECT_TRUE(rawValues(r.result, 1).at(0) == attribute);
}

TEST(ReaderValues, MultiByteTextAcrossTheParsersBuffersKeepsItsRange)
{
    // Two-, three- and four-byte characters, line ends and references; each element starts one
    // byte later, so the parser's buffer ends fall inside every kind of sequence.
    const std::string text = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\r\n&#x1F600;\r&amp;";
    // The byte-order mark takes three bytes that are no part of the markup, so the ranges must be
    // right with that offset in front.
    std::string xml = "\xEF\xBB\xBF<r>";
    std::vector<std::string> contents;
    std::vector<std::string> attributes;
    // The shift is the number of filler bytes in front of the repeated text. A content piece has
    // 45 bytes and 889 of them are needed to reach 40000, so the contents run from 40005 bytes at
    // shift 0 to 40012 at shift 7.
    for (std::size_t shift = 0; shift < 8; ++shift) {
        std::string content(shift, 'x');
        while (content.size() < 40000)
            content += text + "<![CDATA[\xE2\x82\xAC]]><b/>";
        std::string attribute(shift, 'y');
        // The tab makes a piece of 27 bytes; 741 of them pass the 20000 mark for all eight shifts.
        while (attribute.size() < 20000)
            attribute += text + "\t";
        xml += "\n<a k=\"" + attribute + "\">" + content + "</a>";
        contents.push_back(content);
        attributes.push_back(attribute);
    }
    xml += "</r>";
    const Reading r = read(xml, rootWith({{"/r/a", -1}, {"/r/a/@k", -1}}), "", "UTF-8");
    ASSERT_FALSE(r.result.hasError()) << r.result.getErrorText();
    // The parser reports CR LF as one line feed and a reference as the character it stands for, so
    // its character counts differ from byte counts. Equality with the source text holds only if
    // the ranges were measured in bytes.
    EXPECT_TRUE(rawValues(r.result, 0) == contents);
    EXPECT_TRUE(rawValues(r.result, 1) == attributes);
}

TEST(ReaderValues, ParallelReadsAgree)
{
    const std::string xml = "<r><a>1</a><a k=\"v\">2</a></r>";
    // Sized before the threads start: each thread writes only its own slot, and the outer vector
    // must not reallocate meanwhile.
    std::vector<std::vector<std::string>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        // The index is captured by value, as the loop goes on changing t while the thread runs;
        // the document and the slots are shared by reference.
        threads.emplace_back([&, t] {
            for (int k = 0; k < 50; ++k) {
                XmlResultSet result;
                readXmlPaths(result, xml.data(), xml.size(), rootWith({{"/r/a", -1}}), "", nullptr, "UTF-8");
                // Later rounds overwrite the slot, so the check below sees the values of the last
                // of the 50 reads.
                seen[t] = result.getValues(0);
            }
        });
    }
    // The slots may be read only after all threads have ended.
    for (std::thread& thread : threads)
        thread.join();
    for (const std::vector<std::string>& values : seen)
        EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
}

TEST(ReaderValues, ElementRangesCoverTheWholeElement)
{
    const Reading r = read("<r> <a k=\"v\">1</a><b/></r>", rootWith({{"/r/a", 1}, {"/r/b", 1}, {"/r/a/@k", 1}}));
    const std::vector<ResultColumn>& columns = r.result.getColumns();
    ASSERT_EQ(columns.size(), 3u);
    // An element range runs from the '<' of the start tag to the '>' of the end tag, unlike the
    // value range, which would hold just "1" here.
    EXPECT_EQ(std::string(columns[0].elementRanges[0].data, columns[0].elementRanges[0].length), "<a k=\"v\">1</a>");
    EXPECT_EQ(std::string(columns[1].elementRanges[0].data, columns[1].elementRanges[0].length), "<b/>");
    // An attribute value has no element range of its own; its entry is there with length 0.
    EXPECT_EQ(columns[2].elementRanges[0].length, 0u);
}

TEST(ReaderValues, PrefixMappingsAreThoseOfTheValuesElement)
{
    const Reading r = read("<r xmlns:p=\"urn:p\"><p:a xmlns:q=\"urn:q\" xmlns=\"urn:d\">1</p:a><a>2</a></r>",
        rootWith({{"/r/a", -1}, {"/r", 1}}));
    // Only declarations written on the value's own element are listed: p stands on r and is
    // missing for p:a, the default namespace has the empty prefix as its key, and the second a has
    // an empty map.
    EXPECT_EQ(prefixMaps(r.result, 0), (std::vector<PrefixMap>{{{"", "urn:d"}, {"q", "urn:q"}}, {}}));
    EXPECT_EQ(prefixMaps(r.result, 1), (std::vector<PrefixMap>{{{"p", "urn:p"}}}));
}

TEST(ReaderValues, ValuesOfOneElementShareItsDeclarations)
{
    const Reading r = read("<r><e xmlns:p=\"u1\" p:id=\"1\" xmlns:q=\"u2\" q:id=\"2\">x</e><e xmlns:s=\"u3\" s:id=\"3\"/></r>",
        rootWith({{"/r/e/@id", -1}, {"/r/e", -1}}));
    ASSERT_FALSE(r.result.hasError()) << r.result.getErrorText();
    const std::vector<SharedPrefixMap> ids = r.result.getPrefixMappings(0);
    // Two ids come from the first element and one from the second.
    ASSERT_EQ(ids.size(), 3u);
    // These compare the shared pointers themselves: both attributes and the element's value hold
    // the same map object, not equal copies.
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(ids[0], r.result.getPrefixMappings(1).at(0));
    // The q declaration follows p:id in the tag and is still in that attribute's map, so the map
    // covers the whole start tag and not just the part before the attribute.
    EXPECT_EQ(prefixMaps(r.result, 0),
        (std::vector<PrefixMap>{{{"p", "u1"}, {"q", "u2"}}, {{"p", "u1"}, {"q", "u2"}}, {{"s", "u3"}}}));
}

TEST(ReaderValues, UnmatchedColumnStaysWithoutPath)
{
    const Reading r = read("<r><a>1</a></r>", rootWith({{"/r/x", -1}, {"/r/a", -1}}));
    // A path that matched nothing cannot be found by its name, but it keeps its position: the
    // matched path after it is column 1, not 0.
    EXPECT_EQ(r.result.findColumn("/r/x"), -1);
    EXPECT_FALSE(r.result.hasValue(0));
    EXPECT_EQ(r.result.findColumn("/r/a"), 1);
    EXPECT_EQ(r.result.getValue("/r/a"), "1");

    const Reading none = read("<r><a>1</a></r>", rootWith({{"/r/x", -1}}));
    // With no match at all, not even an empty column is left, so callers must not index the column
    // list by path position unchecked.
    EXPECT_TRUE(none.result.getColumns().empty());
}

// Tests of paths that have child paths: an occurrence of the outer path then yields a result of
// its own, with columns numbered by the child paths.
class NestedOccurrences : public ::testing::Test {
protected:
    // Asks for /r/a with two child paths. These are relative to the a element, with or without a
    // leading slash; b becomes column 0 of an occurrence and the attribute column 1.
    static QueryPathNode tree()
    {
        QueryPathNode a("/r/a", -1);
        a.addChild(QueryPathNode("b", -1));
        a.addChild(QueryPathNode("/c/@k", -1));
        QueryPathNode root;
        root.addChild(a);
        return root;
    }
};

TEST_F(NestedOccurrences, OneSubResultPerOccurrence)
{
    const Reading r = read("<r><b>out</b><a><b>1</b><b>2</b></a><a/><a><c k=\"x\"/><b>3</b></a></r>", tree());
    ASSERT_FALSE(r.result.hasError());
    const std::vector<XmlResultSet> rows = r.result.getSubResults(0);
    // The b before the first a lies outside any occurrence, so "out" appears in no row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].getValues(0), (std::vector<std::string>{"1", "2"}));
    // The empty a still takes its row. Leaving it out would shift later rows against their
    // elements.
    EXPECT_FALSE(rows[1].hasValue(0));
    EXPECT_EQ(rows[2].getValues(0), (std::vector<std::string>{"3"}));
    EXPECT_EQ(rows[2].getValue("/c/@k"), "x");
    EXPECT_EQ(rows[0].findColumn("b"), 0);
    // The count is that of the occurrences, including the empty one.
    EXPECT_EQ(r.result.getValueCount(0), 3);
    EXPECT_EQ(r.result.getSubResult(0).getValues(0), rows[0].getValues(0));
}

TEST_F(NestedOccurrences, AValueAfterALaterChildPathStillReachesItsColumn)
{
    // An occurrence keeps columns only up to its last child path with a value: the attribute makes
    // the list grow after "b" took its first value, and b's second value must follow it.
    const Reading r = read("<r><a><b>1</b><c k=\"x\"/><b>2</b></a><a><c k=\"y\"/></a></r>", tree());
    ASSERT_FALSE(r.result.hasError());
    const std::vector<XmlResultSet> rows = r.result.getSubResults(0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].getValues(0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(rows[0].getValue("/c/@k"), "x");
    // The attribute is in column 1, so column 0 exists in this row too but must report no value.
    EXPECT_FALSE(rows[1].hasValue(0));
    EXPECT_EQ(rows[1].getValue("/c/@k"), "y");
}

TEST_F(NestedOccurrences, TwoLevelsKeepTheirOwnLists)
{
    QueryPathNode inner("y", -1);
    inner.addChild(QueryPathNode("z", -1));
    QueryPathNode outer("/r/x", -1);
    outer.addChild(inner);
    // The node built from a pointer to outer serves as the root, so /r/x is column 0 of the
    // result.
    const Reading r = read("<r><x><y><z>1</z><z>2</z></y><y><z>3</z></y></x><x><y/></x></r>", QueryPathNode(&outer));
    const std::vector<XmlResultSet> xs = r.result.getSubResults(0);
    ASSERT_EQ(xs.size(), 2u);
    const std::vector<XmlResultSet> ys = xs[0].getSubResults(0);
    // The second y starts a list of its own: its 3 must not be added to the 1 and 2 of the first.
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_EQ(ys[0].getValues(0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ys[1].getValues(0), (std::vector<std::string>{"3"}));
    // An empty y inside the second x is again one occurrence without values, so the depth of
    // nesting makes no difference.
    ASSERT_EQ(xs[1].getSubResults(0).size(), 1u);
    EXPECT_FALSE(xs[1].getSubResults(0)[0].hasValue(0));
}

TEST_F(NestedOccurrences, OccurrencesBeyondAFiniteMaximumAreNotKept)
{
    // The limit of 1 applies to a, while b inside it is unlimited. The b values 2 and 3 belong to
    // dropped occurrences and must not end up in the row that was kept.
    QueryPathNode a("/r/a", 1);
    a.addChild(QueryPathNode("b", -1));
    const Reading r = read("<r><a><b>1</b></a><a><b>2</b></a><a><b>3</b></a></r>", QueryPathNode(&a));
    const std::vector<XmlResultSet> rows = r.result.getSubResults(0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].getValues(0), (std::vector<std::string>{"1"}));
}

TEST(ReaderStop, StopPathEndsTheParseAtItsStartTag)
{
    const Reading r = read("<r><s k=\"1\">1</s><s k=\"2\">2</s><s k=\"3\">3</s></r>",
        rootWith({{"/r/s", -1}, {"/r/s/@k", -1}}), "/r/s[2]");
    ASSERT_FALSE(r.result.hasError());
    // Only the first s was read. The stop comes before anything of the second start tag is taken,
    // so its attribute is missing as well.
    EXPECT_EQ(rawValues(r.result, 0), (std::vector<std::string>{"1"}));
    EXPECT_EQ(rawValues(r.result, 1), (std::vector<std::string>{"1"}));
}

TEST(ReaderStop, StopAtAnEmptyElementReadsNothingOfIt)
{
    const std::string xml = "<r><s k=\"1\">1</s><s k=\"2\"/><s k=\"3\">3</s></r>";
    const QueryPathNode paths = rootWith({{"/r/s", -1}, {"/r/s/@k", -1}});
    // Carries the parse position from the first call to the second.
    XmlParserContextHolder holder;
    XmlResultSet head;
    readXmlPaths(head, xml.data(), xml.size(), paths, "/r/s[2]", &holder, "");
    ASSERT_FALSE(head.hasError()) << head.getErrorText();
    EXPECT_EQ(rawValues(head, 0), (std::vector<std::string>{"1"}));
    EXPECT_EQ(rawValues(head, 1), (std::vector<std::string>{"1"}));

    // The element closed with its own tag; the next call begins after it.
    XmlResultSet rest;
    readXmlPaths(rest, xml.data(), xml.size(), paths, "", &holder, "");
    ASSERT_FALSE(rest.hasError()) << rest.getErrorText();
    EXPECT_EQ(rawValues(rest, 0), (std::vector<std::string>{"3"}));
    // The element at the stop is in neither result: "2" was left out by the first call, and the
    // second begins behind it. Callers who need the stop element must choose a path that stops
    // earlier.
    EXPECT_EQ(rawValues(rest, 1), (std::vector<std::string>{"3"}));
}

TEST(ReaderStop, CompleteTreeStopsReadingEarly)
{
    // The broken end tag lies after the last value asked for.
    const std::string xml = "<r><a>1</a><b x=\"2\"/><a>3</a></x>";
    // Both paths have a finite maximum and are satisfied once b has been read, so the parse ends
    // before it meets the broken tag.
    const Reading limited = read(xml, rootWith({{"/r/a", 1}, {"/r/b/@x", 1}}));
    EXPECT_EQ(limited.result.getStatus(), 0);
    EXPECT_EQ(limited.result.getValue(1), "2");

    // An unlimited path is never satisfied. This read goes on to the end, reports the error and
    // still keeps both values.
    const Reading all = read(xml, rootWith({{"/r/a", -1}, {"/r/b/@x", 1}}));
    EXPECT_EQ(all.result.getStatus(), 3);
    EXPECT_EQ(rawValues(all.result, 0), (std::vector<std::string>{"1", "3"}));
}

TEST(ReaderContinuation, SecondCallGoesOnWhereTheFirstStopped)
{
    const std::string xml = "<r xmlns:p=\"urn:p\"><h>head</h><b><p:c>1</p:c><c>2</c></b><h>late</h></r>";
    XmlParserContextHolder holder;

    XmlResultSet head;
    readXmlPaths(head, xml.data(), xml.size(), rootWith({{"/r/h", -1}}), "/r/b", &holder, "UTF-8");
    EXPECT_EQ(head.getValues(0), (std::vector<std::string>{"head"}));

    XmlResultSet body;
    // The path /r/h[2] matches only if the sibling counts survive between the calls: the first h
    // was counted in the first call, and "late" is the second.
    readXmlPaths(body, xml.data(), xml.size(), rootWith({{"/r/b/c", -1}, {"/r/b", 1}, {"/r/h[2]", 1}}), "",
        &holder, "UTF-8");
    ASSERT_FALSE(body.hasError()) << body.getErrorText();
    EXPECT_EQ(body.getValues(0), (std::vector<std::string>{"1", "2"}));
    // The first call stopped at the start tag of b, and this one still gets the whole value of
    // that element.
    EXPECT_EQ(body.getValue(1), "<p:c>1</p:c><c>2</c>");
    EXPECT_EQ(body.getValue(2), "late");
    // The prefix p is declared on r, not on the c element, so the map is empty.
    EXPECT_EQ(prefixMaps(body, 0)[0], PrefixMap());

    XmlResultSet rest;
    // The unlimited path made the previous call read to the end of the document. A further call
    // finds nothing and reports no error.
    readXmlPaths(rest, xml.data(), xml.size(), rootWith({{"/r/h", -1}}), "", &holder, "UTF-8");
    EXPECT_FALSE(rest.hasError());
    EXPECT_TRUE(rest.getColumns().empty());
}

TEST(ReaderContinuation, MalformedPathLeavesTheHolderUsable)
{
    const std::string xml = "<r><a>1</a><a>2</a></r>";
    XmlParserContextHolder holder;
    XmlResultSet result;
    // The index x is no number. The path is refused before anything of the document is consumed,
    // so the next call with the same holder gets both values.
    EXPECT_ANY_THROW(readXmlPaths(result, xml.data(), xml.size(), rootWith({{"/r[x]", -1}}), "", &holder, ""));
    readXmlPaths(result, xml.data(), xml.size(), rootWith({{"/r/a", -1}}), "", &holder, "");
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"1", "2"}));
}

TEST(ReaderContinuation, OccurrenceCountStopsAtTheLargestIndex)
{
    // As if more than two billion sibling elements named "a" had been read before.
    const std::string xml = "<a>1</a>";
    XmlParserContextHolder holder;
    // Sets the count at the document level to the largest int before the parse. Adding one more
    // for this element would overflow, so the count has to stay at 2147483647, the index that the
    // path asks for.
    holder.getContext().childCounts.back()["a"] = std::numeric_limits<int>::max();
    XmlResultSet result;
    readXmlPaths(result, xml.data(), xml.size(), rootWith({{"/a[2147483647]", 1}}), "", &holder, "");
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValue(0), "1");
}

// One document with the encoding expected of it and the outcome it must give; the error text is
// compared in full.
struct StatusCase {
    const char* name;
    std::string xml;
    std::string expectedEncoding;
    // In the cases below 0 is success, 1 a refused encoding, 2 a failure to create the converter
    // for the expected encoding, 3 a parse error, and 4 a document refused for a DOCTYPE or its
    // depth.
    int status;
    std::string errorText;
};

void PrintTo(const StatusCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReaderStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ReaderStatus, GivesStatusAndErrorText)
{
    const StatusCase& c = GetParam();
    // The path is unlimited so that the parse runs to the end; a satisfied path would stop it
    // before an error late in the document.
    const Reading r = read(c.xml, rootWith({{"/r/a", -1}}), "", c.expectedEncoding);
    EXPECT_EQ(r.result.getStatus(), c.status);
    EXPECT_EQ(r.result.getErrorText(), c.errorText);
}

// Columns count from 1 and mark where the parser noticed the fault. In "  <a>1</b>" column 9 is
// the b of the wrong end tag; the 14 characters of the truncated document give column 15, just
// past the end. A DOCTYPE is refused wherever it stands as markup, even after the root, but the
// same characters in a comment, CDATA section or processing instruction are plain text.
INSTANTIATE_TEST_SUITE_P(Documents, ReaderStatus, ::testing::Values(
    StatusCase{"WellFormed", "<r><a>1</a></r>", "UTF-8", 0, ""},
    StatusCase{"DeclaredLowerCase", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r/>", "UTF-8", 0, ""},
    StatusCase{"NoDeclaredEncoding", "<?xml version=\"1.0\"?><r/>", "UTF-8", 0, ""},
    StatusCase{"OtherDeclaredEncodingUnchecked", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><r/>", "", 0, ""},
    StatusCase{"WrongEncoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><r/>", "UTF-8", 1,
        "Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \"UTF-8\""},
    StatusCase{"UnknownExpectedEncoding", "<r/>", "NO-SUCH-ENCODING", 2,
        "Fehler beim Einlesen der XML-Daten. Code: 81 Nachricht: \"unable to create converter for "
        "'NO-SUCH-ENCODING' encoding\""},
    StatusCase{"Malformed", "<r>\n  <a>1</b>\n</r>", "", 3,
        "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 9. Nachricht: \"expected end of tag 'a'\""},
    StatusCase{"Truncated", "<r><a>1</a><a>", "", 3,
        "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 15. Nachricht: \"input ended before all started tags "
        "were ended; last tag started is 'a'\""},
    StatusCase{"Empty", "", "", 3,
        "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 1. Nachricht: \"invalid document structure\""},
    StatusCase{"UndefinedEntity", "<r><a>&e;</a></r>", "", 3,
        "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 10. Nachricht: \"entity 'e' not found\""},
    StatusCase{"DoctypeWithInternalEntity", "<!DOCTYPE r [<!ENTITY e \"x\">]><r><a>&e;</a></r>", "", 4,
        "DOCTYPE-Deklarationen sind in den XML-Daten nicht erlaubt"},
    StatusCase{"DoctypeWithoutSubset", "<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r><a>1</a></r>", "", 4,
        "DOCTYPE-Deklarationen sind in den XML-Daten nicht erlaubt"},
    StatusCase{"DoctypeAfterTheRoot", "<r><a>1</a></r><!DOCTYPE r>", "", 4,
        "DOCTYPE-Deklarationen sind in den XML-Daten nicht erlaubt"},
    StatusCase{"DoctypeOnlyInCommentsAndCData", "<r><!-- <!DOCTYPE r> --><a><![CDATA[<!DOCTYPE r>]]></a>"
        "<?p <!DOCTYPE r>?></r>", "", 0, ""}));

// Each ASCII byte of `text` as two bytes, low first (UTF-16LE) or high first.
std::string utf16(const std::string& text, bool littleEndian)
{
    std::string wide;
    for (char c : text) {
        // For '<' the low-first form is 3C 00 and the high-first form 00 3C. The zero bytes are
        // added one by one, since a C string would end at them.
        wide += littleEndian ? c : '\0';
        wide += littleEndian ? '\0' : c;
    }
    return wide;
}

// Builds the text expected for a refused encoding. The name can be the one found from the bytes: a
// document declared as UTF-16 is reported as UTF-16LE or UTF-16BE.
std::string nonAscii(const std::string& encoding)
{
    return "Falsches Encoding der XML-Daten: \"" + encoding
        + "\". Die XML-Daten muessen in einem zu ASCII kompatiblen Encoding wie \"UTF-8\" vorliegen";
}

// Written with one byte per character here; utf16 widens it, and only then do the bytes agree with
// the declaration.
const std::string kUtf16Declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><a>1</a></r>";

// Byte ranges hold only where markup is ASCII bytes: any other encoding is refused, whatever is expected.
INSTANTIATE_TEST_SUITE_P(Encodings, ReaderStatus, ::testing::Values(
    StatusCase{"Utf16LeMarked", "\xFF\xFE" + utf16(kUtf16Declared, true), "", 1, nonAscii("UTF-16LE")},
    StatusCase{"Utf16LeMarkedUndeclared", "\xFF\xFE" + utf16("<r><a>1</a></r>", true), "", 1, nonAscii("UTF-16LE")},
    StatusCase{"Utf16BeUnmarked", utf16(kUtf16Declared, false), "", 1, nonAscii("UTF-16BE")},
    StatusCase{"Utf16ExpectedUtf8", utf16(kUtf16Declared, true), "UTF-8", 1, nonAscii("UTF-16LE")},
    StatusCase{"Utf32", std::string("\xFF\xFE\0\0<\0\0\0", 8), "", 1, nonAscii("UTF-32LE")},
    StatusCase{"Ebcdic", "\x4C\x6F\xA7\x94\x93@", "", 1, nonAscii("EBCDIC")},
    StatusCase{"EbcdicDeclared", "<?xml version=\"1.0\" encoding=\"IBM037\"?><r/>", "", 1, nonAscii("IBM037")},
    StatusCase{"Latin1Declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xDF</a></r>", "", 0, ""},
    // Markup bytes that may be half of a letter: "</>" in kanji mode is a letter and a half.
    StatusCase{"StatefulDeclared", "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?><r><a>\x1B$B</>!\x1B(B</a></r>",
        "", 1, nonAscii("ISO-2022-JP")},
    StatusCase{"Utf7Declared", "<?xml version=\"1.0\" encoding=\"UTF-7\"?><r><a>+ADw-</a></r>", "", 1,
        nonAscii("UTF-7")},
    StatusCase{"ShiftJisDeclared", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r><a>\x82\xA0</a></r>", "", 0,
        ""},
    StatusCase{"EucJpDeclared", "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><r><a>\xA4\xA2</a></r>", "", 0, ""}));

// The first invalid byte where it stands: lines end at LF, CR or CR LF, a character beyond U+FFFF
// takes two columns, a byte-order mark none.
INSTANTIATE_TEST_SUITE_P(InvalidUtf8, ReaderStatus, ::testing::Values(
    StatusCase{"CutSequence", "<r>\n<a>ok</a>\n<a>b\xC3(d</a></r>", "", 3,
        "Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte 5. Nachricht: \"invalid byte '(' at position 2 of a "
        "2-byte sequence\""},
    StatusCase{"AfterLongCharacters", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r>\r\r  "
        "<a>\xE2\x82\xAC\xF0\x9F\x98\x80\tx\xFF</a></r>", "UTF-8", 3,
        "Fehler beim Einlesen der XML-Daten in Zeile 4 Spalte 11. Nachricht: \"invalid byte '\xEF\xBF\xBD' at "
        "position 1 of a 6-byte sequence\""},
    StatusCase{"Surrogate", "<r>\r\n<a>\ta\xED\xA0\x80</a></r>", "", 3,
        "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 6. Nachricht: \"irregular bytes '\xEF\xBF\xBD' and "
        "'\xEF\xBF\xBD' of a 3-byte sequence\""},
    StatusCase{"BeyondTheParsersFirstBlock", "<r><a>" + std::string(100000, 'x') + "</a>\n<a>\xC3\xA4\x80</a></r>", "",
        3, "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 5. Nachricht: \"invalid byte '\xEF\xBF\xBD' at "
        "position 1 of a 1-byte sequence\""}));

TEST(ReaderStatus, NestingDeeperThan256LevelsIsRefused)
{
    const auto nested = [](int depth) {
        std::string xml;
        for (int k = 0; k < depth; ++k)
            xml += "<a>";
        for (int k = 0; k < depth; ++k)
            xml += "</a>";
        return xml;
    };
    // The path names the root, whose value is complete only at the last end tag, so the maximum of
    // 1 does not cut the parse short of the deepest level.
    const Reading deepest = read(nested(256), rootWith({{"/a", 1}}));
    EXPECT_EQ(deepest.result.getStatus(), 0);
    const Reading tooDeep = read(nested(257), rootWith({{"/a", -1}}));
    EXPECT_EQ(tooDeep.result.getStatus(), 4);
    EXPECT_EQ(tooDeep.result.getErrorText(), "Die XML-Daten sind tiefer als 256 Ebenen verschachtelt");
}

TEST(ReaderStatus, ParseErrorKeepsTheValuesReadBefore)
{
    const Reading r = read("<r><a>1</a><a>2</a><a>", rootWith({{"/r/a", -1}}));
    EXPECT_EQ(r.result.getStatus(), 3);
    // The third a is still open when the input ends, so it adds no value to the two complete ones.
    EXPECT_EQ(r.result.getValues(0), (std::vector<std::string>{"1", "2"}));
}

TEST(ReaderStatus, ExternalEntityIsNeverOpened)
{
    const std::string file = ::testing::TempDir() + "tovi_xml_external_entity.txt";
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before the parse.
    std::ofstream(file) << "secret";
    const Reading r = read("<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + file + "\">]><r><a>&e;</a></r>",
        rootWith({{"/r/a", -1}}));
    // Removed before the checks, so that a failing one does not leave the file behind.
    std::remove(file.c_str());
    // Status 4 is the refusal of the DOCTYPE itself, which comes before the reference to the
    // entity.
    EXPECT_EQ(r.result.getStatus(), 4);
    EXPECT_FALSE(r.result.hasValue(0));
}

TEST(ReaderStatus, ByteOrderMarkDoesNotShiftRanges)
{
    const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r k=\"v\"><a>1</a><a>2</a></r>";
    // Runs once with and once without an encoding check, as the mark must not matter in either
    // case.
    for (const char* expected : {"", "UTF-8"}) {
        const Reading plain = read(body, rootWith({{"/r/a", -1}, {"/r/@k", 1}}), "", expected);
        const Reading marked = read("\xEF\xBB\xBF" + body, rootWith({{"/r/a", -1}, {"/r/@k", 1}}), "", expected);
        ASSERT_FALSE(marked.result.hasError()) << marked.result.getErrorText();
        // The marked text has the same content three bytes further on. A range that ignored them
        // would show other bytes than the unmarked reading.
        EXPECT_EQ(rawValues(marked.result, 0), rawValues(plain.result, 0));
        EXPECT_EQ(rawValues(marked.result, 1), (std::vector<std::string>{"v"}));
    }
}

TEST(ReaderStatus, MalformedIndexInPathIsThrown)
{
    const std::string xml = "<r/>";
    XmlResultSet result;
    // A malformed path is the caller's error and leaves as an exception, not as a status in the
    // result; this holds without a holder too.
    EXPECT_ANY_THROW(readXmlPaths(result, xml.data(), xml.size(), rootWith({{"/r[x]", 1}}), "", nullptr, ""));
}

TEST(ReadXmlValue, ReadsTheFirstValue)
{
    const std::string xml = "<r><a k=\"x&amp;y\">1&lt;<!--c-->2</a><a>3</a></r>";
    // The plain form resolves references and drops the comment, while the raw form below returns
    // the bytes between the tags as they stand.
    EXPECT_EQ(readXmlValue(xml, "/r/a"), "1<2");
    EXPECT_EQ(readXmlRawValue(xml, "/r/a"), "1&lt;<!--c-->2");
    EXPECT_EQ(readXmlValue(xml, "/r/a/@k"), "x&y");
    // A path without a match gives an empty string and no error, so callers cannot tell it from an
    // empty element.
    EXPECT_EQ(readXmlValue(xml, "/r/b"), "");
    EXPECT_EQ(readXmlRawValue(xml.data(), xml.size(), "/r/b"), "");
}

TEST(ReadXmlValue, ErrorsNameThePath)
{
    try {
        // The path is not found before the input ends, so the parse error is thrown. Column 7 is
        // just past the six characters.
        readXmlValue(std::string("<r><a>"), "/r/b");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 tests for a prefix; the parser's own message after
        // it is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Lesen der XML-Daten (XPath: /r/b): Fehler beim Einlesen "
                                              "der XML-Daten in Zeile 1 Spalte 7.", 0),
            0u)
            << e.what();
    }
    try {
        // The parser accepts "&#;" inside a comment. The error arises later, when the references
        // in the raw value are resolved, and that message must name the path as well.
        readXmlValue(std::string("<r><a><!--&#;--></a></r>"), "/r/a");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Lesen der XML-Daten (XPath: /r/a): Fehler beim Aufloesen einer "
                               "XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    // A value found before the error is still returned.
    EXPECT_EQ(readXmlRawValue(std::string("<r><a>1</a><a>"), "/r/a"), "1");
}

} // namespace
} // namespace tovi::util::xml
