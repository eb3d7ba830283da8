/*
 * Checks replacing the content of elements chosen by a path while the rest of the document is
 * copied. The first cases use the simple call with one path and one fixed text; the later ones
 * pass a TransformationSet to the parser, which then reads values, writes the changed copy and
 * records positions in one call. Entries are added to the set before that call, and output, values
 * and positions are read after it.
 */
#include "util/xml/XmlReader.h"
#include "util/xml/XmlTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tovi::util::xml {
namespace {

struct TransformCase {
    std::string xml;
    std::string path;
    std::string replacement;
    std::string expected;
};

class Transformation : public ::testing::TestWithParam<TransformCase> {};

TEST_P(Transformation, ReplacesContentAndCopiesTheRest)
{
    const TransformCase& c = GetParam();
    EXPECT_EQ(transformXml(c.xml, c.path, c.replacement), c.expected);
}

// An empty element is opened up only when there is text to put in, so an empty replacement leaves
// <a/> as it is. With //a the inner <a> vanishes together with the content of the outer one and
// gets no replacement of its own. A path without a match, white space and a leading byte order
// mark leave the copy unchanged around the replacements.
INSTANTIATE_TEST_SUITE_P(Documents, Transformation, ::testing::Values(
    TransformCase{"<r><a>1<b/>2</a><c/></r>", "/r/a", "X", "<r><a>X</a><c/></r>"},
    TransformCase{"<r><a/></r>", "/r/a", "X", "<r><a>X</a></r>"},
    TransformCase{"<r><a k=\"1\" /></r>", "/r/a", "X", "<r><a k=\"1\" >X</a></r>"},
    TransformCase{"<r><p:a xmlns:p=\"u\"/></r>", "/r/a", "X", "<r><p:a xmlns:p=\"u\">X</p:a></r>"},
    TransformCase{"<r><a></a></r>", "/r/a", "X", "<r><a>X</a></r>"},
    TransformCase{"<r><a/></r>", "/r/a", "", "<r><a/></r>"},
    TransformCase{"<r><a>1</a><a>2</a></r>", "/r/a", "", "<r><a></a><a></a></r>"},
    TransformCase{"<r><a>1<a>2</a>3</a><a/></r>", "//a", "X", "<r><a>X</a><a>X</a></r>"},
    TransformCase{"<?xml version=\"1.0\"?>\n<r> <b/> </r>\n", "/r/a", "X", "<?xml version=\"1.0\"?>\n<r> <b/> </r>\n"},
    TransformCase{"\xEF\xBB\xBF<r><a>1</a></r>", "/r/a", "22", "\xEF\xBB\xBF<r><a>22</a></r>"}));

// A plain test can share this name because the parameterised cases are registered as
// Documents/Transformation.
TEST(Transformation, MalformedDocumentThrows)
{
    try {
        transformXml(std::string("<r><a>1</r>"), "/r/a", "X");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 can match only at the start, so this compares a
        // prefix and leaves the parser's own detail after the line number open.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transformieren der XML-Daten (XPath: /r/a): Fehler beim "
                                              "Einlesen der XML-Daten in Zeile 1",
                      0),
            0u)
            << e.what();
    }
}

TEST(Transformation, Utf16DocumentIsRefusedRatherThanRewrittenAtWrongOffsets)
{
    // The literal is split before the 1 because \01 would be read as one octal escape instead of a
    // zero byte and a digit.
    const std::string utf16("\xFF\xFE<\0r\0>\0<\0a\0>\0""1\0<\0/\0a\0>\0<\0/\0r\0>\0", 26);
    try {
        transformXml(utf16, "/r/a", "X");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Transformieren der XML-Daten (XPath: /r/a): Falsches Encoding der "
                               "XML-Daten: \"UTF-16LE\". Die XML-Daten muessen in einem zu ASCII kompatiblen "
                               "Encoding wie \"UTF-8\" vorliegen");
    }
}

// Doubles whatever it is given.
class Doubling : public ITransformationFunction {
public:
    // An empty element yields empty text again, which is why <s/> comes through unchanged below.
    std::string transform(const std::string& old) override { return old + old; }
};

TEST(Transformation, RecordsWhereEachReplacementStands)
{
    const std::string xml = "<r><a>1</a><s>ab</s><a/><s/></r>";
    Doubling doubling;
    TransformationSet set;
    const int a = set.add("/r/a", "X");
    // The set is handed a pointer, so the function object has to live until the parse is done.
    const int s = set.add("/r/s", &doubling);
    std::string output;
    XmlResultSet result;
    QueryPathNode root;
    root.addChild(QueryPathNode("/r/s", -1));
    parseXmlPaths(result, xml.data(), xml.size(), root, set, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ(output, "<r><a>X</a><s>abab</s><a>X</a><s/></r>");
    // The values read are the old contents; the replacements show up only in the output.
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"ab", ""}));

    ASSERT_EQ(set.getPositions(a).size(), 2u);
    // Positions count in the output, not in the source: the second X stands at offset 25 of the
    // output, while its <a/> began at 20 in the source.
    EXPECT_EQ(output.substr(set.getPositions(a)[1].offset, set.getPositions(a)[1].length), "X");
    ASSERT_EQ(set.getPositions("/r/s").size(), 2u);
    EXPECT_EQ(output.substr(set.getPositions(s)[0].offset, set.getPositions(s)[0].length), "abab");
    // An empty replacement is recorded as well, with length 0, so both <s> elements have a
    // position.
    EXPECT_EQ(set.getPositions(s)[1].length, 0u);
    EXPECT_TRUE(set.getPositions(7).empty());
    EXPECT_TRUE(set.getPositions("/r/x").empty());
}

TEST(Transformation, SeveralEntriesOnOneElementFollowEachOther)
{
    const std::string xml = "<r><a/><a>1</a></r>";
    TransformationSet set;
    const int first = set.add("/r/a", "X");
    // Both paths match the same elements, and the texts are joined in the order the entries were
    // added, giving XY.
    const int second = set.add("//a", "Y");
    std::string output;
    XmlResultSet result;
    parseXmlPaths(result, xml.data(), xml.size(), QueryPathNode(), set, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(output, "<r><a>XY</a><a>XY</a></r>");
    for (const int entry : {first, second}) {
        const std::vector<TransformationPosition>& positions = set.getPositions(entry);
        ASSERT_EQ(positions.size(), 2u);
        // Each entry keeps its own span within the joined text: X at offsets 6 and 15, Y at 7 and
        // 16.
        for (const TransformationPosition& position : positions)
            EXPECT_EQ(output.substr(position.offset, position.length), entry == first ? "X" : "Y");
    }
}

TEST(Transformation, CopyIsTransformedToTheEndEvenWhenThePathsAreComplete)
{
    const std::string xml = "<r><a>1</a><b>2</b><b/></r>";
    TransformationSet set;
    set.add("/r/b", "X");
    std::string output;
    XmlResultSet result;
    QueryPathNode root;
    // The query is satisfied by the first <a>, before any <b> has been reached, yet both <b>
    // elements must still be replaced.
    root.addChild(QueryPathNode("/r/a", 1));
    parseXmlPaths(result, xml.data(), xml.size(), root, set, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValue(0), "1");
    EXPECT_EQ(output, "<r><a>1</a><b>X</b><b>X</b></r>");
}

TEST(Transformation, StopPathEndsTheReplacementsAndCopiesTheRest)
{
    TransformationSet set;
    set.add("/r/s", "X");
    // The stopping element is tried in its empty form and with content; in both it is copied
    // untouched, as is everything behind it.
    for (const std::string second : {"<s/>", "<s>2</s>"}) {
        const std::string xml = "<r><s>1</s>" + second + "<s>3</s></r>";
        std::string output;
        XmlResultSet result;
        parseXmlPaths(result, xml.data(), xml.size(), QueryPathNode(), set, &output, "/r/s[2]", nullptr, "");
        ASSERT_FALSE(result.hasError()) << result.getErrorText();
        EXPECT_EQ(output, "<r><s>X</s>" + second + "<s>3</s></r>");
    }
}

} // namespace
} // namespace tovi::util::xml
