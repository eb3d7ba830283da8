/*
 * Checks that the service returns properties exactly as first stored under a key, and reports
 * unknown keys without touching the caller's string.
 */
#include "comp/tovioxa2/ProcessingInfoService.h"

#include <gtest/gtest.h>

using tovi::oxa2::ProcessingInfoService;

namespace {

TEST(ProcessingInfoServiceTest, AnswersStoredKeysOnlyAndLeavesTheOutputAloneOtherwise) {
    ProcessingInfoService service(nullptr);
    service.setProperty("validReceiver", "C");
    std::string value = "unchanged";
    EXPECT_TRUE(service.getProperty("validReceiver", value));
    EXPECT_EQ(value, "C");
    value = "unchanged";
    EXPECT_FALSE(service.getProperty("maxInputSize", value));
    // Differs from the stored key only in the case of one letter, so keys are case-sensitive.
    EXPECT_FALSE(service.getProperty("validreceiver", value));
    EXPECT_EQ(value, "unchanged");
}

TEST(ProcessingInfoServiceTest, FirstValueOfAKeyStays) {
    ProcessingInfoService service(nullptr);
    service.setProperty("allowPrinting", "true");
    // A second set for the same key is ignored without an error; it does not overwrite.
    service.setProperty("allowPrinting", "false");
    std::string value;
    EXPECT_TRUE(service.getProperty("allowPrinting", value));
    EXPECT_EQ(value, "true");
}

} // namespace
