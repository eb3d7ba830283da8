#include "util/UrlEncoding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tovi::util {
namespace {

TEST(UrlEncode, EscapesReservedControlAndNonAsciiBytes)
{
    EXPECT_EQ(urlEncode("a b&c/\xC3\xA4"), "a%20b%26c%2F%C3%A4");
    EXPECT_EQ(urlEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
    EXPECT_EQ(urlEncode(std::string("\0\x1F\x7F", 3)), std::string("%00%1F\x7F"));
    EXPECT_EQ(urlEncode("AZaz09-_.!~*'()"), "AZaz09-_.!~*'()");
}

TEST(UrlDecode, ReversesUrlEncode)
{
    const std::string text = std::string("a b&c/\xC3\xA4\x01%$", 10) + std::string(1, '\0');
    EXPECT_EQ(urlDecode(urlEncode(text)), text);
    EXPECT_EQ(urlDecode("a%20b%26c%2F%C3%A4"), "a b&c/\xC3\xA4");
}

TEST(UrlDecode, ReadsEscapesLikeStoi)
{
    EXPECT_EQ(urlDecode("%4a"), "J");
    EXPECT_EQ(urlDecode("%4xy"), std::string("\x04y"));   // reading stops at 'x', which is skipped
    EXPECT_EQ(urlDecode("% 9z"), std::string("\x09z"));    // a leading blank is allowed
    EXPECT_EQ(urlDecode("%+9"), std::string("\x09"));
    EXPECT_EQ(urlDecode("%-1"), std::string("\xFF"));
    EXPECT_EQ(urlDecode("ab%7"), "ab\x07");
}

TEST(UrlDecode, RaisesWhenNoNumberCanBeRead)
{
    for (const char* text : {"%", "a%", "%zz", "%-", "% ", "%g1"}) {
        try {
            urlDecode(text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid stoi argument") << text;
        }
    }
}

} // namespace
} // namespace tovi::util
