/*
 * Checks the logger that rule evaluation writes through: rule messages and durations appear when
 * the underlying ILogger reports tracing as enabled, while the plain operations are passed on
 * unconditionally. A RecordingRuntimeLogger stands beneath it; tests set its flags, call the
 * ValidationLogger and then compare the recorded lines. Time measurement takes two steps,
 * startZeit before the work and logDauer or logDauerMitIndex after it.
 */
#include "rules/eval/data/ValidationLogger.h"

#include "rules/eval/data/DatenImpl.h"
#include "rules/eval/identifiers/RtExternalIdentifier.h"
#include "tests/rules/eval/data/RecordingRuntimeLogger.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::IsEmpty;

// Inside this namespace, testing means ravlinrules_52_0::testing, so names of GoogleTest need the
// leading "::".
class ValidationLoggerTest : public ::testing::Test {
protected:
    // The three rule messages, for a field of a data view; returns what regelFeuert answers.
    bool reportRules()
    {
        // Identifier and data view end with this method. The recorded lines stay valid because
        // they hold the finished text.
        const RtExternalIdentifier id("/Kunde/Betrag", {1, 2}, 3);
        DatenImpl daten;
        logger.regelNichtAusgewertet("R1", "Kein Wert.");
        const bool fired = logger.regelFeuert("R2", &id, &daten);
        logger.regelWirdGeprueft("R3");
        return fired;
    }

    testing::RecordingRuntimeLogger target;
    // Must stay declared after target: members are initialized in order of declaration, and this
    // one is built on target.
    ValidationLogger logger{target};
};

TEST_F(ValidationLoggerTest, RuleMessagesNeedTracingAndGoOutAtTheirLevels)
{
    // debugOn stays false, and yet debug lines are expected. The trace query decides whether a
    // rule message is written; the level merely selects the method that receives it.
    target.traceOn = true;
    EXPECT_TRUE(reportRules());
    EXPECT_THAT(target.lines, ElementsAre("debug Regel <R1> wird nicht ausgewertet. Kein Wert.",
                                          "debug Regel 'R2' feuert fuer '/[3]/Kunde[1]/Betrag[2]'",
                                          "trace Regel 'R3' wird geprueft."));
}

TEST_F(ValidationLoggerTest, RuleMessagesStaySilentWithoutTracingEvenWithDebugOn)
{
    // The reverse case: debug and info are on, but without tracing regelFeuert answers false and
    // no line appears.
    target.debugOn = true;
    target.infoOn = true;
    EXPECT_FALSE(reportRules());
    // Without tracing startZeit gives the default time point, which would make a huge duration.
    // logDauer has to drop it, just as logDauerMitIndex drops the one passed below.
    logger.logDauer("Pruefung", logger.startZeit());
    logger.logDauerMitIndex("Pruefung", 3, ValidationLogger::TimePoint());
    EXPECT_THAT(target.lines, IsEmpty());
    // Tracing is decided by the trace query alone.
    for (const std::string& query : target.queries) {
        EXPECT_EQ("isTraceEnabled", query);
    }
}

TEST_F(ValidationLoggerTest, RegelFeuertWithoutDataViewWritesAnEmptyKey)
{
    target.traceOn = true;
    const RtExternalIdentifier id("/Kunde/Betrag", {1, 2}, 3);
    // A missing data view or a missing identifier leaves the key empty, but the message is still
    // written and the answer is still true.
    EXPECT_TRUE(logger.regelFeuert("R2", &id, nullptr));
    DatenImpl daten;
    EXPECT_TRUE(logger.regelFeuert("R2", nullptr, &daten));
    EXPECT_THAT(target.lines, ElementsAre("debug Regel 'R2' feuert fuer ''", "debug Regel 'R2' feuert fuer ''"));
}

TEST_F(ValidationLoggerTest, StartZeitReadsTheClockOnlyWhenTracing)
{
    EXPECT_EQ(ValidationLogger::TimePoint(), logger.startZeit());
    target.traceOn = true;
    // Readings of the same clock before and after enclose the result, so the test needs no sleep
    // and no tolerance.
    const auto before = ValidationLogger::Clock::now();
    const auto start = logger.startZeit();
    EXPECT_LE(before, start);
    EXPECT_LE(start, ValidationLogger::Clock::now());
}

TEST_F(ValidationLoggerTest, DurationsAreWholeMicrosecondsAfterTheName)
{
    target.traceOn = true;
    // Moves the start into the past instead of waiting. The time the test itself takes is added,
    // so 1500 is a lower bound and the exact number is left open.
    const auto start = ValidationLogger::Clock::now() - std::chrono::microseconds(1500);
    logger.logDauer("Pruefung", start);
    // Index 1 is left out of the text, so this line has the same form as that of logDauer. Other
    // indices such as 3 and -1 follow the name in parentheses.
    logger.logDauerMitIndex("Pruefung", 1, start);
    logger.logDauerMitIndex("Pruefung", 3, start);
    logger.logDauerMitIndex("Pruefung", -1, start);
    ASSERT_EQ(4u, target.lines.size());
    EXPECT_THAT(target.lines[0], MatchesRegex("trace Pruefung: [0-9]+ microsec"));
    EXPECT_THAT(target.lines[1], MatchesRegex("trace Pruefung: [0-9]+ microsec"));
    EXPECT_THAT(target.lines[2], MatchesRegex("trace Pruefung\\(3\\): [0-9]+ microsec"));
    EXPECT_THAT(target.lines[3], MatchesRegex("trace Pruefung\\(-1\\): [0-9]+ microsec"));
    const std::string& line = target.lines[0];
    // The digits begin two characters after the colon, and stol stops at the space before
    // "microsec".
    EXPECT_GE(std::stol(line.substr(line.find(": ") + 2)), 1500);
}

TEST_F(ValidationLoggerTest, DurationsBeyondThirtyTwoBitsStopAtTheLargestNumber)
{
    target.traceOn = true;
    // One hour is 3600000000 microseconds, more than the 2147483647 that a signed 32-bit number
    // can hold. The value is clamped, not wrapped around; a start one hour ahead gives -3600000000
    // and stops at -2147483648.
    const auto start = ValidationLogger::Clock::now() - std::chrono::hours(1);
    logger.logDauer("Lauf", start);
    logger.logDauer("Zukunft", ValidationLogger::Clock::now() + std::chrono::hours(1));
    EXPECT_THAT(target.lines, ElementsAre("trace Lauf: 2147483647 microsec", "trace Zukunft: -2147483648 microsec"));
}

TEST_F(ValidationLoggerTest, PlainOperationsForwardToTheirCounterparts)
{
    // No flag is set in the target, and still each message arrives: the plain operations do not
    // ask whether their level is enabled.
    logger.debug("a");
    logger.trace("b");
    logger.info("c");
    logger.error("d");
    logger.fatal("e");
    logger.warn("f");
    EXPECT_THAT(target.lines, ElementsAre("debug a", "trace b", "info c", "error d", "fatal e", "warn f"));

    struct Query {
        // A pointer to the member flag lets one loop switch a different level in each round.
        bool testing::RecordingRuntimeLogger::*flag;
        std::function<bool()> ask;
    };
    const std::vector<Query> queries = {
        {&testing::RecordingRuntimeLogger::infoOn, [&] { return logger.isInfoEnabled(); }},
        {&testing::RecordingRuntimeLogger::traceOn, [&] { return logger.isTraceEnabled(); }},
        {&testing::RecordingRuntimeLogger::debugOn, [&] { return logger.isDebugEnabled(); }},
        {&testing::RecordingRuntimeLogger::warnOn, [&] { return logger.isWarnEnabled(); }},
        {&testing::RecordingRuntimeLogger::errorOn, [&] { return logger.isErrorEnabled(); }},
        {&testing::RecordingRuntimeLogger::fatalOn, [&] { return logger.isFatalEnabled(); }},
    };
    for (std::size_t i = 0; i < queries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(queries[i].ask());
        // Reads as target.*(queries[i].flag), since member access and indexing bind tighter than
        // ".*".
        target.*queries[i].flag = true;
        EXPECT_TRUE(queries[i].ask());
        // Resetting the flag leaves one level on per round, so a query forwarded to the wrong
        // level would answer false and be noticed.
        target.*queries[i].flag = false;
    }
}

TEST_F(ValidationLoggerTest, CopiesShareTheLogger)
{
    // The copy refers to the same target and does not duplicate it, so the target has to outlive
    // the copies as well.
    ValidationLogger copy(logger);
    copy.warn("x");
    EXPECT_THAT(target.lines, ElementsAre("warn x"));
}

} // namespace
} // namespace ravlinrules_52_0
