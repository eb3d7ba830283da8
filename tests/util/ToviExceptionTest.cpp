#include "util/ToviException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tovi::exception {
namespace {

TEST(ToviException, MessageAloneTakesTheDefaultCode)
{
    ToviException fromText(std::string("x"));
    EXPECT_EQ(fromText.getCode(), 610001001);
    EXPECT_STREQ(fromText.what(), "x");

    ToviException fromChars("y");
    EXPECT_EQ(fromChars.getCode(), 610001001);
    EXPECT_EQ(fromChars.getMessage(), "y");
}

TEST(ToviException, KeepsTheGivenCode)
{
    EXPECT_EQ(ToviException(610001053, std::string("a")).getCode(), 610001053);
    EXPECT_EQ(ToviException(610001014, "b").getCode(), 610001014);
    EXPECT_STREQ(ToviException(610001014, "b").what(), "b");
}

TEST(ToviException, NullMessageIsEmpty)
{
    const char* none = nullptr;
    ToviException withDefault(none);
    EXPECT_STREQ(withDefault.what(), "");
    EXPECT_EQ(withDefault.getCode(), 610001001);

    ToviException withCode(610001053, none);
    EXPECT_EQ(withCode.getMessage(), "");
    EXPECT_EQ(withCode.getCode(), 610001053);
}

TEST(ToviException, CaughtAsStdExceptionKeepsItsMessage)
{
    try {
        throw ToviException(610001014, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln");
    }
}

TEST(ToviException, CopiesCodeAndMessage)
{
    ToviException original(610001053, "original");
    ToviException copy(original);
    EXPECT_EQ(copy.getCode(), 610001053);
    EXPECT_EQ(copy.getMessage(), "original");

    ToviException assigned("other");
    assigned = original;
    EXPECT_EQ(assigned.getCode(), 610001053);
    EXPECT_STREQ(assigned.what(), "original");

    ToviException& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.getCode(), 610001053);
    EXPECT_EQ(assigned.getMessage(), "original");
}

} // namespace
} // namespace tovi::exception
