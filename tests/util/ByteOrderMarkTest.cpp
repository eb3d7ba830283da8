/*
 * Checks which leading bytes count as a byte order mark, including incomplete marks and a null
 * pointer.
 */
#include "util/ByteOrderMark.h"

#include <gtest/gtest.h>

namespace tovi::util {
namespace {

TEST(StartsWithBom, RecognisesEachSignature)
{
    // "+/v" needs a fourth character out of 8, 9, + and /.
    for (const char* text : {"\xEF\xBB\xBF<a/>", "\xFE\xFF", "\xFF\xFE<", "\xF7\x64\x4C", "+/v8abc", "+/v9", "+/v+",
                             "+/v/", "\xDD\x73\x66\x73x"}) {
        EXPECT_TRUE(startsWithBom(text)) << text;
    }
}

TEST(StartsWithBom, RefusesOtherStarts)
{
    // A mark after the first byte does not count.
    for (const char* text : {"", "abc", "\xEF\xBB", "+/v", "+/vA", "<\xEF\xBB\xBF", "\xFE"}) {
        EXPECT_FALSE(startsWithBom(text)) << text;
    }
    EXPECT_FALSE(startsWithBom(nullptr));
}

} // namespace
} // namespace tovi::util
