/*
 * Checks how errno values become the platform's error numbers: a missing file and a path component
 * that is no directory stay apart, and EXDEV ends as the general failure.
 */
#include "host/platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tovi::platform {
namespace {

TEST(SystemError, TranslatesErrno)
{
    EXPECT_EQ(systemErrorFromErrno(0), error::success);
    EXPECT_EQ(systemErrorFromErrno(ENOENT), error::fileNotFound);
    EXPECT_EQ(systemErrorFromErrno(ENOTDIR), error::pathNotFound);
    EXPECT_EQ(systemErrorFromErrno(EACCES), error::accessDenied);
    EXPECT_EQ(systemErrorFromErrno(ELOOP), error::cannotResolveFileName);
    EXPECT_EQ(systemErrorFromErrno(EXDEV), error::generalFailure);
}

} // namespace
} // namespace tovi::platform
