/*
 * Pins down how FilePath turns text into a backslash path and then joins, splits, trims and
 * classifies it. Slashes are converted as text comes in, so the later operations are checked
 * against backslashes alone. The parameterised suites feed rows of plain C strings through
 * GetParam(), build a fresh FilePath from each row and compare getPath() with the expected text.
 * Where an operation exists in several forms, such as operator/ and /=, one row runs through them
 * all and must give one result.
 */
#include "util/FilePath.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tovi::util {
namespace {

TEST(FilePath, IncomingTextTurnsSlashesIntoBackslashes)
{
    EXPECT_EQ(FilePath("C:/a/b.txt").getPath(), "C:\\a\\b.txt");
    EXPECT_EQ(FilePath(std::string("a/b")).getPath(), "a\\b");
    FilePath assigned;
    assigned = "x/y";
    EXPECT_EQ(assigned, "x\\y");
    assigned = std::string("/z");
    EXPECT_EQ(assigned, "\\z");
    // Appended text is converted too, whether it is a single character or a string: "x" plus '/'
    // ends in a backslash.
    EXPECT_EQ(FilePath("x") + '/', "x\\");
    EXPECT_EQ(FilePath("x") + "/y", "x\\y");
}

TEST(FilePath, NullTextIsTheEmptyPath)
{
    // The variable gives the null its const char* type, so overload resolution sees a C string and
    // not a nullptr_t.
    const char* none = nullptr;
    EXPECT_EQ(FilePath(none).getPath(), "");
    FilePath assigned("a");
    assigned = none;
    EXPECT_EQ(assigned.getPath(), "");
    EXPECT_EQ(FilePath("a") + none, "a");
    EXPECT_EQ(FilePath("a") / none, "a");
    EXPECT_TRUE(FilePath() == none);
    EXPECT_TRUE(FilePath("a") != none);
}

// Apart from the slashes nothing is normalised: doubled separators, "." and ".." stay in the text,
// and comparison tells "a" from "A".
TEST(FilePath, KeepsEverythingElseAsGiven)
{
    EXPECT_EQ(FilePath("A\\\\.\\..\\b").getPath(), "A\\\\.\\..\\b");
    EXPECT_NE(FilePath("a"), FilePath("A"));
    std::ostringstream out;
    out << FilePath("c:/x");
    EXPECT_EQ(out.str(), "c:\\x");
}

struct JoinCase {
    const char* left;
    const char* right;
    const char* joined;
};

class FilePathJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(FilePathJoin, PutsOneSeparatorBetween)
{
    const JoinCase& c = GetParam();
    // The right side arrives as a C string, as a std::string and as a FilePath; the three forms
    // must agree on each row.
    EXPECT_EQ((FilePath(c.left) / c.right).getPath(), c.joined);
    EXPECT_EQ((FilePath(c.left) / std::string(c.right)).getPath(), c.joined);
    FilePath inPlace(c.left);
    inPlace /= FilePath(c.right);
    EXPECT_EQ(inPlace.getPath(), c.joined);
}

// A separator is added when both sides have text and neither brings one to the seam. None is taken
// away, so "a\" joined with "\b" keeps both backslashes. An empty side adds nothing, which leaves
// "b" relative instead of making it "\b".
INSTANTIATE_TEST_SUITE_P(Paths, FilePathJoin, ::testing::Values(
    JoinCase{"C:\\a", "b", "C:\\a\\b"},
    JoinCase{"C:\\a\\", "b", "C:\\a\\b"},
    JoinCase{"C:\\a", "\\b", "C:\\a\\b"},
    JoinCase{"a\\", "\\b", "a\\\\b"},
    JoinCase{"", "b", "b"},
    JoinCase{"a", "", "a"},
    JoinCase{"a", "b/c", "a\\b\\c"}));

TEST(FilePath, JoinsWithItself)
{
    FilePath path("a");
    // The right operand is the object being written, so the operator must not read it after
    // changing it. "a" becomes "a\a" by /=, and += then appends those three characters to
    // themselves.
    const FilePath& same = path;
    path /= same;
    EXPECT_EQ(path, "a\\a");
    path += same;
    EXPECT_EQ(path, "a\\aa\\a");
}

TEST(FilePath, PlusConcatenatesWithoutSeparator)
{
    EXPECT_EQ(FilePath("a") + FilePath("b"), "ab");
    EXPECT_EQ(FilePath("a") + std::string("b/"), "ab\\");
    FilePath path("C:");
    path += "\\x";
    path += '.';
    path += FilePath("txt");
    EXPECT_EQ(path, "C:\\x.txt");
}

// The expected directory has no trailing separator unless it is a root, and the extension includes
// its dot.
struct SplitCase {
    const char* path;
    const char* directory;
    const char* fileName;
    const char* extension;
};

// GoogleTest finds this function by argument-dependent lookup and prints the path for a failing
// row; without it the row would show as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << '"' << c.path << '"';
}

class FilePathSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FilePathSplit, SplitsDirectoryNameAndExtension)
{
    const SplitCase& c = GetParam();
    // The outputs start with text so that a part left unwritten shows up: for an empty part the
    // split must store the empty path.
    FilePath directory("stale"), fileName("stale"), extension("stale");
    FilePath(c.path).splitPath(directory, fileName, extension);
    EXPECT_EQ(directory.getPath(), c.directory);
    EXPECT_EQ(fileName.getPath(), c.fileName);
    EXPECT_EQ(extension.getPath(), c.extension);
    EXPECT_EQ(FilePath(c.path).getFileName().getPath(), c.fileName);
    EXPECT_EQ(FilePath(c.path).getExtension().getPath(), c.extension);
    EXPECT_EQ(FilePath(c.path).getFileNameWithExtension().getPath(), std::string(c.fileName) + c.extension);
}

// The extension starts at the last dot of the last component, so "archive.tar.gz" gives
// "archive.tar" and ".gz", and the dot in "dir.d\file" does not count. A path ending in a
// separator gets the file name ".", while ".." is a name without an extension. A root keeps its
// separator as the directory: "C:\file.txt" gives "C:\".
INSTANTIATE_TEST_SUITE_P(Paths, FilePathSplit, ::testing::Values(
    SplitCase{"C:\\dir\\file.txt", "C:\\dir", "file", ".txt"},
    SplitCase{"C:\\file.txt", "C:\\", "file", ".txt"},
    SplitCase{"archive.tar.gz", "", "archive.tar", ".gz"},
    SplitCase{"dir\\.profile", "dir", "", ".profile"},
    SplitCase{"C:\\dir\\", "C:\\dir", ".", ""},
    SplitCase{"C:file", "C:", "file", ""},
    SplitCase{"\\\\srv\\share\\f", "\\\\srv\\share", "f", ""},
    SplitCase{"dir.d\\file", "dir.d", "file", ""},
    SplitCase{"a\\..", "a", "..", ""},
    SplitCase{"C:\\..", "C:\\", "..", ""},
    SplitCase{"\\", "\\", "", ""},
    SplitCase{"", "", "", ""}));

TEST(FilePath, SplitIntoItselfUsesTheOriginalText)
{
    FilePath path("C:\\dir\\file.txt");
    FilePath fileName, extension;
    // The directory output is the source object itself. Were it overwritten before the name was
    // read, the name would be taken from "C:\dir" and come out as "dir".
    path.splitPath(path, fileName, extension);
    EXPECT_EQ(path, "C:\\dir");
    EXPECT_EQ(fileName, "file");
    EXPECT_EQ(extension, ".txt");
}

struct ParentCase {
    const char* path;
    const char* parent;
};

class FilePathParent : public ::testing::TestWithParam<ParentCase> {};

TEST_P(FilePathParent, RemovesTheLastComponent)
{
    FilePath path(GetParam().path);
    // Both calls use the same object, so getParentDirectory() must leave it unchanged; otherwise
    // removeFileName() would cut a second component and "C:\dir\file" would end as "C:\".
    EXPECT_EQ(path.getParentDirectory().getPath(), GetParam().parent);
    path.removeFileName();
    EXPECT_EQ(path.getPath(), GetParam().parent);
}

// Removal stops at the root: "C:\", "C:" and "\\srv\share" are their own parents. Directly below a
// share the parent keeps the trailing separator, unlike the directory that splitPath() gives for
// the same text.
INSTANTIATE_TEST_SUITE_P(Paths, FilePathParent, ::testing::Values(
    ParentCase{"C:\\dir\\file", "C:\\dir"},
    ParentCase{"C:\\file", "C:\\"},
    ParentCase{"C:\\dir\\", "C:\\dir"},
    ParentCase{"C:\\", "C:\\"},
    ParentCase{"C:\\..", "C:\\"},
    ParentCase{"C:file", "C:"},
    ParentCase{"C:", "C:"},
    ParentCase{"file", ""},
    ParentCase{"", ""},
    ParentCase{"\\file", "\\"},
    ParentCase{"\\\\srv\\share\\dir\\f", "\\\\srv\\share\\dir"},
    ParentCase{"\\\\srv\\share\\f", "\\\\srv\\share\\"},
    ParentCase{"\\\\srv\\share", "\\\\srv\\share"}));

// The result is the index of the separator that ends the root, or -1 without one. In
// "\\srv\share\f" that is 11, the backslash after the share. With no separator after the share it
// is the last index, 6 for "\\srv\s".
TEST(FilePath, RootPosition)
{
    EXPECT_EQ(FilePath("C:\\x").rootPosition(), 2);
    EXPECT_EQ(FilePath("C:x").rootPosition(), -1);
    EXPECT_EQ(FilePath("\\x").rootPosition(), 0);
    EXPECT_EQ(FilePath("\\\\srv\\share\\f").rootPosition(), 11);
    EXPECT_EQ(FilePath("\\\\srv\\s").rootPosition(), 6);
    EXPECT_EQ(FilePath("\\\\srv").rootPosition(), -1);
    EXPECT_EQ(FilePath("\\\\ab").rootPosition(), 0);
    EXPECT_EQ(FilePath("x\\y").rootPosition(), -1);
    EXPECT_EQ(FilePath().rootPosition(), -1);
}

// One call takes off at most one separator, so the doubled one needs two calls; a third call and
// an empty path change nothing.
TEST(FilePath, RemovesOneTrailingSeparator)
{
    FilePath path("C:\\a\\\\");
    path.removeTrailingSeparator();
    EXPECT_EQ(path, "C:\\a\\");
    path.removeTrailingSeparator();
    EXPECT_EQ(path, "C:\\a");
    path.removeTrailingSeparator();
    EXPECT_EQ(path, "C:\\a");
    FilePath empty;
    empty.removeTrailingSeparator();
    EXPECT_EQ(empty, "");
}

struct ExtensionCase {
    const char* path;
    const char* extension;
    const char* result;
};

class FilePathReplaceExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(FilePathReplaceExtension, ReplacesOrAppends)
{
    FilePath path(GetParam().path);
    path.replaceExtension(GetParam().extension);
    EXPECT_EQ(path.getPath(), GetParam().result);
}

// The dot is supplied if the new extension lacks it, and an empty extension removes the old one
// together with its dot. ".." has no extension to replace, so ".x" is appended and gives "...x".
INSTANTIATE_TEST_SUITE_P(Paths, FilePathReplaceExtension, ::testing::Values(
    ExtensionCase{"a\\b.txt", "xml", "a\\b.xml"},
    ExtensionCase{"a\\b", ".xml", "a\\b.xml"},
    ExtensionCase{"a.b\\c", "x", "a.b\\c.x"},
    ExtensionCase{"a\\b.txt", "", "a\\b"},
    ExtensionCase{"C:b.txt", "x", "C:b.x"},
    ExtensionCase{"a\\..", "x", "a\\...x"},
    ExtensionCase{"a\\b", "x/y", "a\\b.x\\y"}));

// Device and network paths both start with two backslashes, so the "?" or "." that follows has to
// be looked at first. A drive path needs a letter, a colon and a backslash: "1:\x" and "C:x" are
// relative. So is "\x", although its rootPosition() is 0.
TEST(FilePath, PathKinds)
{
    EXPECT_EQ(FilePath("\\\\?\\C:\\x").pathKind(), FilePath::devicePath);
    EXPECT_EQ(FilePath("\\\\.\\COM1").pathKind(), FilePath::devicePath);
    EXPECT_EQ(FilePath("\\\\srv\\s").pathKind(), FilePath::networkPath);
    EXPECT_EQ(FilePath("c:\\x").pathKind(), FilePath::drivePath);
    EXPECT_EQ(FilePath("C:x").pathKind(), FilePath::relativePath);
    EXPECT_EQ(FilePath("x\\y").pathKind(), FilePath::relativePath);
    EXPECT_EQ(FilePath("1:\\x").pathKind(), FilePath::relativePath);
    EXPECT_EQ(FilePath("\\\\").pathKind(), FilePath::relativePath);
    EXPECT_EQ(FilePath("\\x").pathKind(), FilePath::relativePath);
    EXPECT_TRUE(FilePath("C:\\").isAbsolute());
    EXPECT_FALSE(FilePath("C:").isAbsolute());
}

TEST(FilePath, DllFileName)
{
    EXPECT_EQ(dllFileName("abc"), "abc.dll");
}

} // namespace
} // namespace tovi::util
