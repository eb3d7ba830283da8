/*
 * Checks how a result set answers for columns put together by hand, without running a parser. One
 * shared set of four columns points into a single text buffer, and the cases read it by index and
 * by path: a filled column, an empty one, one whose text cannot be decoded and one with a nested
 * result. The last case builds sets directly to pin down the status after an unusable encoding
 * name.
 */
#include "util/xml/XmlResultSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovi::util::xml {
namespace {

// Columns over a buffer of this fixture, built by hand the way the reader leaves them.
class ResultSetAccessors : public ::testing::Test {
protected:
    ResultSetAccessors()
    {
        ResultColumn a;
        a.path = std::make_shared<const std::string>("/r/a");
        // The two ranges lie side by side, so the comment opened at offset 6 of the buffer closes
        // only inside the second value.
        a.values = {range(0, 10), range(10, 8)};
        a.prefixMappings = {std::make_shared<const PrefixMap>(PrefixMap{{"p", "urn:p"}}),
            std::make_shared<const PrefixMap>()};
        a.elementRanges = {ByteRange{}, ByteRange{}};
        ResultColumn broken;
        broken.path = std::make_shared<const std::string>("/r/broken");
        // The reference without digits sits inside a comment and still raises, because entities
        // are resolved before comments are dropped.
        broken.values = {range(18, 11)};
        ResultColumn nested;
        nested.path = std::make_shared<const std::string>("/r/n");
        nested.values = {range(0, 0)};
        ResultColumn child;
        child.path = std::make_shared<const std::string>("c");
        child.values = {range(29, 1)};
        nested.occurrences = {{child}};
        // The order fixes the indexes used below: 0 is filled, 1 has no values, 2 raises on
        // decoding, 3 holds the sub-result.
        set = XmlResultSet({a, ResultColumn(), broken, nested}, "UTF-8", true);
    }

    ByteRange range(std::size_t offset, std::size_t length) const { return {buffer.data() + offset, length}; }

    // The ranges point into this text, so it is declared before the set and destroyed after it.
    const std::string buffer = "a&amp;<!--"  // 0..10
                               "-->b&lt;"    // 10..18
                               "x<!--&#;-->" // 18..29
                               "z";
    XmlResultSet set;
};

TEST_F(ResultSetAccessors, ValueResolvesEntitiesThenRemovesComments)
{
    ASSERT_FALSE(set.hasError());
    EXPECT_TRUE(set.isEncodingDeclared());
    // The first value's comment is cut off at its end: it never closes within the value.
    EXPECT_EQ(set.getValue(0), "a&");
    EXPECT_EQ(set.getValue("/r/a"), "a&");
    // Unlike getValue, getValues resolves the entities but leaves the comment marks in the text.
    EXPECT_EQ(set.getValues(0), (std::vector<std::string>{"a&<!--", "-->b<"}));
    EXPECT_EQ(set.getValueCount("/r/a"), 2);
}

TEST_F(ResultSetAccessors, RawValuesAreTheRanges)
{
    const char* data = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(set.getRawValue(0, 1, data, length));
    EXPECT_EQ(std::string(data, length), "-->b&lt;");
    ASSERT_TRUE(set.getRawValue("/r/a", data, length));
    EXPECT_EQ(std::string(data, length), "a&amp;<!--");
    EXPECT_FALSE(set.getRawValue(0, 2, data, length));
    EXPECT_FALSE(set.getRawValue(0, -1, data, length));
    EXPECT_EQ(set.getRawValues(0).size(), 2u);
}

TEST_F(ResultSetAccessors, BadIndexOrPathNeverThrows)
{
    const char* data = nullptr;
    std::size_t length = 0;
    // Below the first index, a column that exists without values, and one past the last column
    // must all answer alike.
    for (int column : {-1, 1, 4}) {
        EXPECT_FALSE(set.hasValue(column));
        EXPECT_EQ(set.getValueCount(column), 0);
        EXPECT_FALSE(set.getRawValue(column, data, length));
        EXPECT_EQ(set.getValue(column), "");
        EXPECT_TRUE(set.getValues(column).empty());
        EXPECT_TRUE(set.getSubResults(column).empty());
        EXPECT_TRUE(set.getPrefixMappings(column).empty());
    }
    EXPECT_EQ(set.findColumn("/r/x"), -1);
    // Paths are compared exactly, so a trailing slash already makes a different path.
    EXPECT_EQ(set.findColumn("/r/a/"), -1);
    EXPECT_EQ(set.getValue("/r/x"), "");
}

TEST_F(ResultSetAccessors, ParseExceptionCarriesThePath)
{
    try {
        set.getValue(2);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getPath(), "/r/broken");
    }
    try {
        set.getValue("/r/broken");
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getPath(), "/r/broken");
    }
    try {
        // Reading all values at once raises with an empty path, whereas getValue supplies that of
        // the column.
        set.getValues(2);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getPath(), "");
    }
}

TEST_F(ResultSetAccessors, SubResultsShareTheFlagAndTellMissingOnes)
{
    const XmlResultSet sub = set.getSubResult("/r/n");
    EXPECT_FALSE(sub.hasError());
    EXPECT_TRUE(sub.isEncodingDeclared());
    EXPECT_EQ(sub.getValue("c"), "z");

    // Column 0 exists but has no nested occurrence, and 9 is past the end; both give the same
    // status and text.
    for (const XmlResultSet& missing : {set.getSubResult(0), set.getSubResult(9)}) {
        EXPECT_EQ(missing.getStatus(), 5);
        EXPECT_EQ(missing.getErrorText(), "No results");
        EXPECT_TRUE(missing.getColumns().empty());
    }
}

TEST(ResultSetConstruction, UnknownEncodingGivesStatusOne)
{
    const XmlResultSet set(std::vector<ResultColumn>(), "NO-SUCH-ENCODING", false);
    EXPECT_EQ(set.getStatus(), 1);
    EXPECT_EQ(set.getErrorText(), "Konnte Transcoder fuer \"NO-SUCH-ENCODING\" nicht initialisieren");

    // A status passed in wins: 3 and its text stay although the encoding is just as unknown, and
    // the column is kept.
    const XmlResultSet failed(3, "kaputt", {ResultColumn()}, "NO-SUCH-ENCODING", false);
    EXPECT_EQ(failed.getStatus(), 3);
    EXPECT_EQ(failed.getErrorText(), "kaputt");
    EXPECT_EQ(failed.getColumns().size(), 1u);

    const XmlResultSet empty;
    EXPECT_FALSE(empty.hasError());
    EXPECT_FALSE(empty.isEncodingDeclared());
}

} // namespace
} // namespace tovi::util::xml
