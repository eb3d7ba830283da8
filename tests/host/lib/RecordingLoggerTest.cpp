/*
 * Checks the logger that keeps each entry in order, can copy it to a stream as it arrives, and
 * prints the list later as level, space and text. A threshold decides which levels count as
 * enabled.
 */
#include "host/lib/RecordingLogger.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tovi::host;

namespace {

TEST(RecordingLoggerTest, RecordsInOrderAndPrintsOneLineEach) {
    RecordingLogger logger;
    std::ostringstream echo;
    logger.setEcho(&echo);
    logger.log(4, "Fehler");
    logger.log(1, "Detail");
    // Null turns the echo off: the next entry is recorded but missing from the echo.
    logger.setEcho(nullptr);
    logger.log(2, "ohne Echo");
    EXPECT_EQ(logger.entries(), (std::vector<LogEntry>{{4, "Fehler"}, {1, "Detail"}, {2, "ohne Echo"}}));
    EXPECT_EQ(echo.str(), "4 Fehler\n1 Detail\n");
    std::ostringstream printed;
    logger.print(printed);
    EXPECT_EQ(printed.str(), "4 Fehler\n1 Detail\n2 ohne Echo\n");
    logger.clear();
    EXPECT_TRUE(logger.entries().empty());
}

TEST(RecordingLoggerTest, IsEnabledFromTheThresholdUp) {
    RecordingLogger logger;
    EXPECT_TRUE(logger.isEnabled(0));
    logger.setThreshold(2);
    EXPECT_FALSE(logger.isEnabled(1));
    // The threshold itself is enabled, so 2 passes and 1 does not.
    EXPECT_TRUE(logger.isEnabled(2));
    EXPECT_TRUE(logger.isEnabled(4));
}

} // namespace
