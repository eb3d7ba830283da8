/*
 * Checks the two steps that turn raw markup text into a value: resolving entity references, and
 * cutting out comments. Both are driven by tables of input and expected text, and a separate case
 * covers the one malformed reference that raises instead of giving empty text.
 */
#include "util/xml/XmlValueText.h"

#include "util/xml/XmlResultSet.h"

#include <gtest/gtest.h>

#include <string>

namespace tovi::util::xml {
namespace {

std::string resolve(const std::string& raw)
{
    return resolveXmlEntities(raw.data(), raw.size());
}

struct TextCase {
    std::string raw;
    std::string expected;
};

class EntityResolution : public ::testing::TestWithParam<TextCase> {};

TEST_P(EntityResolution, ResolvesOrEmpties)
{
    EXPECT_EQ(resolve(GetParam().raw), GetParam().expected) << GetParam().raw;
}

// One bad reference empties the whole result, not just its own place: x&unknown;y gives nothing at
// all. Names match in either case, but the hexadecimal mark must be a small x.
INSTANTIATE_TEST_SUITE_P(References, EntityResolution, ::testing::Values(
    TextCase{"", ""},
    TextCase{"plain", "plain"},
    TextCase{"a&amp;b", "a&b"},
    TextCase{"&AMP;&Lt;", "&<"},
    TextCase{"&gt;&quot;&apos;", ">\"'"},
    TextCase{"x&unknown;y", ""},
    TextCase{"x&amp", ""},
    TextCase{"x&", ""},
    TextCase{"&#65;", "A"},
    TextCase{"&#x41;&#x4a;", "AJ"},
    TextCase{"&#x4A;", "J"},
    TextCase{"&#X41;", ""},
    TextCase{"&#6a;", ""},
    TextCase{"&#65", ""},
    TextCase{"&#228;", "\xC3\xA4"},
    TextCase{"&#x20AC;", "\xE2\x82\xAC"},
    // Beyond U+FFFF the four-byte form, the same bytes as the character written literally.
    TextCase{"C&#x10053;", "C\xF0\x90\x81\x93"},
    TextCase{"&#128512;", "\xF0\x9F\x98\x80"},
    TextCase{"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
    TextCase{"&#xFFFD;&#x10000;", "\xEF\xBF\xBD\xF0\x90\x80\x80"},
    TextCase{"&#x0000000041;", "A"},
    // No Unicode scalar value: a surrogate, or beyond U+10FFFF, however long the number.
    TextCase{"a&#xD800;", ""},
    TextCase{"a&#57343;", ""},
    TextCase{"a&#x110000;", ""},
    TextCase{"a&#x100000041;", ""},
    TextCase{"a&#99999999999999999999999999;", ""},
    TextCase{"a&lt;!--x--&gt;b", "a<!--x-->b"}));

TEST(EntityResolution, ReferenceWithoutDigitsThrows)
{
    // No digits at all raises even after readable text, unlike a wrong digit or a missing
    // semicolon, which only empty the result.
    for (const char* raw : {"&#;", "&#x;", "ok&#;"}) {
        try {
            resolve(raw);
            ADD_FAILURE() << raw;
        } catch (const XmlResultSet::ParseException& e) {
            EXPECT_STREQ(e.what(), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
            // The resolver is given only text, so the exception has no path to report at this
            // level.
            EXPECT_EQ(e.getPath(), "");
        }
    }
}

class CommentRemoval : public ::testing::TestWithParam<TextCase> {};

TEST_P(CommentRemoval, DropsComments)
{
    // Removal works in place, so it needs a copy of the constant parameter.
    std::string text = GetParam().raw;
    removeXmlComments(text);
    EXPECT_EQ(text, GetParam().expected) << GetParam().raw;
}

// The closing mark may share its dashes with the opening one, so <!--> is already a whole comment.
// Comments do not nest: the first closing mark ends them, and an unclosed one swallows the rest.
INSTANTIATE_TEST_SUITE_P(Comments, CommentRemoval, ::testing::Values(
    TextCase{"a<!--c-->b", "ab"},
    TextCase{"a<!--c", "a"},
    TextCase{"a<!-->b", "ab"},
    TextCase{"a<!--->b", "ab"},
    TextCase{"<!--a<!--b-->c-->d", "c-->d"},
    TextCase{"a<b<!-x", "a<b<!-x"},
    TextCase{"x<!--1-->y<!--2-->z", "xyz"},
    TextCase{"<!-", "<!-"},
    TextCase{"", ""}));

} // namespace
} // namespace tovi::util::xml
