// Reading files whole: regular files of every size, and the files that must not be taken for a data set.
#include "host/lib/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace tovi::host {
namespace {

class WholeFileTest : public ::testing::Test {
protected:
    std::string write(const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    void TearDown() override { std::remove(path.c_str()); }

    // Apart per test and process: the suites run in parallel.
    std::string path = ::testing::TempDir() + "whole_file_"
        + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid());
};

std::string errorOf(const std::string& path, std::uint64_t maxSize = kNoSizeLimit)
{
    try {
        readWholeFile(path, maxSize);
    } catch (const FileReadError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(WholeFileTest, ReadsEveryByteOfSmallEmptyAndLargeFiles)
{
    EXPECT_EQ(readWholeFile(write(std::string("a\0b\r\n\xC3\xA4", 7))), std::string("a\0b\r\n\xC3\xA4", 7));
    EXPECT_EQ(readWholeFile(write("")), "");
    // Large enough for the huge-page buffer, with an odd length so that its end is no page boundary.
    std::string large(5 * 1024 * 1024 + 3, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<char>('A' + i % 23);
    }
    EXPECT_EQ(readWholeFile(write(large)), large);
}

TEST_F(WholeFileTest, RefusesAFileLargerThanTheLimitBeforeReadingIt)
{
    write("12345");
    EXPECT_EQ(readWholeFile(path, 5), "12345");
    try {
        readWholeFile(path, 4);
        FAIL() << "no error";
    } catch (const FileTooLargeError& error) {
        EXPECT_EQ(error.getSize(), 5u);
        EXPECT_EQ(std::string(error.what()), "cannot read " + path + ": 5 bytes, more than the 4 bytes allowed");
    }
}

TEST_F(WholeFileTest, HeadIsTheFirstBytesOfARegularFile)
{
    EXPECT_EQ(readFileHead(write("12345"), 3), "123");
    EXPECT_EQ(readFileHead(path, 10), "12345");
    EXPECT_THROW(readFileHead(::testing::TempDir(), 10), FileReadError);
}

TEST_F(WholeFileTest, RefusesWhatIsNoRegularFileOrCannotBeOpened)
{
    EXPECT_EQ(errorOf(::testing::TempDir()), "cannot read " + ::testing::TempDir() + ": it is a directory");
    EXPECT_EQ(errorOf("/dev/null"), "cannot read /dev/null: it is no regular file");
    // A pipe without a writer neither blocks nor reads as empty.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(errorOf(path), "cannot read " + path + ": it is no regular file");
    std::remove(path.c_str());
    EXPECT_EQ(errorOf(path), "cannot read " + path + ": No such file or directory");
}

TEST_F(WholeFileTest, RefusesAFileWhoseSizeChangesWhileItIsRead)
{
    // The kernel gives this file the size 0 and then content: the same as a file that grows.
    EXPECT_EQ(errorOf("/proc/self/status"), "cannot read /proc/self/status: it grew while it was read");
}

TEST_F(WholeFileTest, BooleanFormLeavesTheContentOnFailure)
{
    std::string content = "unchanged";
    EXPECT_FALSE(readWholeFile(::testing::TempDir(), content));
    EXPECT_EQ(content, "unchanged");
    EXPECT_TRUE(readWholeFile(write("Inhalt"), content));
    EXPECT_EQ(content, "Inhalt");
}

} // namespace
} // namespace tovi::host
