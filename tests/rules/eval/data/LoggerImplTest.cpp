/*
 * Checks that a logger with every level switched off also keeps a ValidationLogger built on it
 * silent.
 */
#include "rules/eval/data/LoggerImpl.h"

#include "rules/eval/data/ValidationLogger.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

TEST(LoggerImplTest, AnswersFalseToEveryQuery)
{
    LoggerImpl logger;
    ILogger& base = logger;
    EXPECT_FALSE(base.isInfoEnabled());
    EXPECT_FALSE(base.isDebugEnabled());
    EXPECT_FALSE(base.isTraceEnabled());
    EXPECT_FALSE(base.isWarnEnabled());
    EXPECT_FALSE(base.isErrorEnabled());
    EXPECT_FALSE(base.isFatalEnabled());
    // So a ValidationLogger over it never reads the clock.
    ValidationLogger validation(logger);
    EXPECT_EQ(ValidationLogger::TimePoint(), validation.startZeit());
    // Both pointers may be null here; false tells the caller that no message was written.
    EXPECT_FALSE(validation.regelFeuert("R1", nullptr, nullptr));
}

} // namespace
} // namespace ravlinrules_52_0
