// The reader's byte ranges over documents whose tags fill many of the parser's input buffers: every
// element event must meet the bounds of its own tag, whatever markup lies between the tags.
#include "util/xml/XmlReader.h"
#include "util/xml/XmlTransform.h"
#include "tests/util/xml/RawValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovi::util::xml {
namespace {

// A document of `count` elements "a", each with its value, its "k" attribute and its rewritten form
// (content "X"), among markup that looks like tags but is none.
struct ManyTags {
    std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- <a k='no'>x</a> -->\r\n<r>";
    std::string transformed;
    std::vector<std::string> values;
    std::vector<std::string> keys;

    explicit ManyTags(std::size_t count)
    {
        transformed = xml;
        const char* const fillers[] = {"<![CDATA[<a k='no'>]]>", "<?p <a/> ?>", "<!--</a>-->", "\r\n", "&lt;a&gt;"};
        for (std::size_t i = 0; i < count; ++i) {
            const std::string key = i % 3 == 0 ? "/>" + std::to_string(i) : ">" + std::to_string(i) + "/";
            const std::string attribute = i % 2 == 0 ? " k = '" + key + "'" : "\tk=\"" + key + "\"";
            const std::string filler = fillers[i % 5];
            std::string start = "<a" + attribute + (i % 4 == 0 ? " " : "");
            std::string value;
            std::string element;
            if (i % 7 == 0) {
                element = start + "/>";
                transformed += start + ">X</a>";
            } else if (i % 7 == 1) {
                element = start + "></a >";
                transformed += start + ">X</a >";
            } else {
                value = "v" + std::to_string(i) + filler + "<b c='>'/>\xC3\xA9";
                element = start + ">" + value + "</a\r\n>";
                transformed += start + ">X</a\r\n>";
            }
            xml += element + filler;
            transformed += filler;
            values.push_back(value);
            keys.push_back(key);
        }
        xml += "</r>\n<!-- end -->\n";
        transformed += "</r>\n<!-- end -->\n";
    }
};

TEST(ReaderTagRanges, ValuesAndAttributesOfManySmallElements)
{
    const ManyTags document(30000);
    QueryPathNode root;
    root.addChild(QueryPathNode("/r/a", -1));
    root.addChild(QueryPathNode("/r/a/@k", -1));
    XmlResultSet result;
    readXmlPaths(result, document.xml.data(), document.xml.size(), root, "", nullptr, "UTF-8");
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_TRUE(rawValues(result, 0) == document.values);
    EXPECT_TRUE(rawValues(result, 1) == document.keys);
}

TEST(ReaderTagRanges, RewritesEveryElementInPlace)
{
    const ManyTags document(20000);
    EXPECT_TRUE(transformXml(document.xml, "/r/a", "X") == document.transformed);
}

// A stop deep in the document, after the parser has read ahead, and a second call that goes on
// from there, with a holder.
TEST(ReaderTagRanges, ContinuedParseKeepsTakingTheTagsInOrder)
{
    const ManyTags document(20000);
    XmlParserContextHolder holder;
    QueryPathNode root;
    root.addChild(QueryPathNode("/r/a", -1));
    XmlResultSet head;
    readXmlPaths(head, document.xml.data(), document.xml.size(), root, "/r/a[12345]", &holder, "");
    ASSERT_FALSE(head.hasError()) << head.getErrorText();
    XmlResultSet rest;
    readXmlPaths(rest, document.xml.data(), document.xml.size(), root, "", &holder, "");
    ASSERT_FALSE(rest.hasError()) << rest.getErrorText();

    std::vector<std::string> seen = rawValues(head, 0);
    ASSERT_EQ(seen.size(), 12344u);
    for (const std::string& value : rawValues(rest, 0))
        seen.push_back(value);
    EXPECT_TRUE(seen == document.values);
}

} // namespace
} // namespace tovi::util::xml
