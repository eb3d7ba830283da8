/*
 * Checks file paths against the real file system: status of files, canonical and wide forms, and
 * the current, temporary, executable and module paths. Paths are kept with backslashes even on
 * this POSIX system, and errors carry Windows-style codes, so expected texts are built through
 * FilePath where the path varies. Most file tests work in a fresh scratch directory. Some change
 * state of the whole process, such as the working directory or TMPDIR, and must put it back before
 * they end.
 */
#include "util/FilePath.h"
#include "util/ToviException.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace tovi::util {
namespace {

using exception::ToviException;

// A fresh directory under /tmp for one test, removed afterwards.
class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/filepath-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }

    void TearDown() override
    {
        std::error_code ignored;
        // A test may have taken away all rights, and without them the directory could not be
        // listed or emptied. The root comes first; each directory below gets its rights back
        // before the iterator steps into it. Errors are ignored, for example at a symbolic link
        // that points to itself.
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(root, ignored);
    }

    std::string makeFile(const std::string& name)
    {
        // Directories named in `name` must already exist, since opening a file does not create
        // them.
        const std::string path = root + "/" + name;
        // The temporary stream is closed at the end of the statement, so the content is written
        // before the path is returned.
        std::ofstream(path) << "content";
        return path;
    }

    std::string makeDirectory(const std::string& name)
    {
        const std::string path = root + "/" + name;
        std::filesystem::create_directories(path);
        return path;
    }

    std::string root;
};

// Expects `call` to raise a ToviException with this code and message.
void expectToviException(const std::function<void()>& call, int code, const std::string& message)
{
    // An exception of another type is not caught here and fails the test through the framework.
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const ToviException& e) {
        EXPECT_EQ(e.getCode(), code);
        EXPECT_EQ(e.getMessage(), message);
    }
}

std::string attributesMessage(const std::string& path, int systemError)
{
    // getPath() supplies the backslash form in which the message shows the path.
    return "Die Dateiattribute von " + FilePath(path).getPath() +
           " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(systemError);
}

using FileStatus = ScratchDirectory;

TEST_F(FileStatus, TellsFilesFromDirectoriesAndAbsence)
{
    const std::string file = makeFile("a.txt");
    EXPECT_EQ(FilePath(file).fileStatus(), FilePath::regularFile);
    EXPECT_EQ(FilePath(root).fileStatus(), FilePath::directory);
    EXPECT_EQ(FilePath(root + "/").fileStatus(), FilePath::directory);
    EXPECT_EQ(FilePath(root + "/missing").fileStatus(), FilePath::notFound);
    EXPECT_EQ(FilePath(root + "/missing/deeper").fileStatus(), FilePath::notFound);
    // A path that goes on below a regular file counts as not found and raises nothing.
    EXPECT_EQ(FilePath(file + "/below-a-file").fileStatus(), FilePath::notFound);
    EXPECT_EQ(FilePath().fileStatus(), FilePath::notFound);
    EXPECT_TRUE(FilePath(file).exists());
    EXPECT_FALSE(FilePath(root + "/missing").exists());
}

TEST_F(FileStatus, EmbeddedZeroByteNamesNothing)
{
    const std::string file = makeFile("a.txt");
    // The length 8 keeps the zero byte and the seven characters after it. Passed on as a C string,
    // the path would end at the zero byte and wrongly find a.txt.
    EXPECT_EQ(FilePath(file + std::string("\0.hidden", 8)).fileStatus(), FilePath::notFound);
}

TEST_F(FileStatus, LongPathsTakeTheWideRoute)
{
    // Three components of 100 characters with their separators already make more than 300, beyond
    // the limit of 260 asserted below.
    const std::string component(100, 'd');
    const std::string deep = makeDirectory(component + "/" + component + "/" + component);
    ASSERT_GT(deep.size(), 260u);
    const std::string file = makeFile(component + "/" + component + "/" + component + "/f.txt");

    EXPECT_EQ(FilePath(deep).fileStatus(), FilePath::directory);
    EXPECT_EQ(FilePath(file).fileStatus(), FilePath::regularFile);
    EXPECT_EQ(FilePath(deep + "/missing").fileStatus(), FilePath::notFound);
    // The dots must be resolved before the file is looked up: "/./../" goes up one level and the
    // component leads down again.
    EXPECT_EQ(FilePath(deep + "/./../" + component + "/f.txt").fileStatus(), FilePath::regularFile);
}

TEST_F(FileStatus, LongPathThatIsNoTextOfTheCodePageRaises)
{
    const std::string component(100, 'd');
    const std::string deep = makeDirectory(component + "/" + component + "/" + component);
    // \xff is not valid UTF-8, so the conversion to UTF-16 that a long path needs cannot succeed.
    const FilePath path(deep + "/\xff");
    expectToviException([&] { path.fileStatus(); }, 610001001,
                        "Fehler bei der Pfadkonvertierung von \\\\?\\" + FilePath(deep).getPath() +
                            "\\\xff nach UTF-16, Systemfehlercode 1113");
}

TEST_F(FileStatus, UnresolvablePathRaises)
{
    const std::string loop = root + "/loop";
    // The link points to itself, so resolving it never reaches a file.
    ASSERT_EQ(::symlink("loop", loop.c_str()), 0);
    expectToviException([&] { FilePath(loop).fileStatus(); }, 610001053, attributesMessage(loop, 1921));
    // exists() passes the error on instead of answering false, because the path was not shown to
    // be absent.
    expectToviException([&] { FilePath(loop).exists(); }, 610001053, attributesMessage(loop, 1921));
}

// Runs `check` without the rights of root, which would look through any permission bits: in a child process
// that has become the user "nobody". Returns the child's verdict, or -1 when the rights cannot be dropped.
int runUnprivileged(const std::function<bool()>& check)
{
    // Without root rights the permission bits already hold, so no child process is needed.
    if (::geteuid() != 0) {
        return check() ? 0 : 1;
    }
    // Output still buffered would be copied into the child and could appear twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // Groups and group id must go first: once the user id is changed, the process may no
        // longer change them. Exit code 77 reports that a step failed, apart from the verdicts 0
        // and 1.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(77);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork or a child ended by a signal counts as a failed check, not as a reason to
    // skip.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return 1;
    }
    return WEXITSTATUS(status) == 77 ? -1 : WEXITSTATUS(status);
}

TEST_F(FileStatus, PathItMayNotReadRaises)
{
    const std::string locked = makeDirectory("locked");
    const std::string file = makeFile("locked/f.txt");
    // The file has to be created before this, while the directory can still be entered.
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    // mkdtemp grants rights to the owner alone. Opening the root to others makes sure the refusal
    // comes from "locked" and not from the directory above it.
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);

    // Failures recorded in a child process would not reach the parent, so the check returns a bool
    // that becomes the exit code.
    const int verdict = runUnprivileged([&] {
        try {
            FilePath(file).fileStatus();
        } catch (const ToviException& e) {
            return e.getCode() == 610001053 && e.getMessage() == attributesMessage(file, 5);
        }
        return false;
    });
    if (verdict < 0) {
        GTEST_SKIP() << "cannot drop the rights of root here, so permission bits do not hold";
    }
    EXPECT_EQ(verdict, 0);
}

using Canonical = ScratchDirectory;

TEST_F(Canonical, ResolvesDotsLexically)
{
    const std::string cwd = FilePath(currentDirectory()).getPath();
    // Works on the text alone: "a" is removed together with the ".." after it, although no such
    // directory has to exist. Further down, ".." at the root is dropped, repeated separators
    // shrink to one, a trailing separator stays, and an empty path becomes the current directory.
    EXPECT_EQ(FilePath("\\tmp\\.\\a\\..\\b").canonical(), "\\tmp\\b");
    EXPECT_EQ(FilePath("/tmp//a///b").canonical(), "\\tmp\\a\\b");
    EXPECT_EQ(FilePath("\\..\\..\\tmp").canonical(), "\\tmp");
    EXPECT_EQ(FilePath("\\..").canonical(), "\\");
    EXPECT_EQ(FilePath("\\tmp\\a\\").canonical(), "\\tmp\\a\\");
    EXPECT_EQ(FilePath("x\\y").canonical(), FilePath(cwd) / "x\\y");
    EXPECT_EQ(FilePath().canonical(), currentDirectory());
}

struct CanonicalCase {
    const char* path;
    const char* canonical;
};

class CanonicalRoot : public ::testing::TestWithParam<CanonicalCase> {};

TEST_P(CanonicalRoot, DotDotStopsAtTheRoot)
{
    EXPECT_EQ(FilePath(GetParam().path).canonical().getPath(), GetParam().canonical);
}

// How far ".." can climb depends on the root. After two backslashes, server and share belong to
// it, so \\srv\share\..\..\x stays at \\srv\share\x. After one backslash srv is an ordinary
// directory, and for a drive the root is C:\. Three leading backslashes name no server and
// collapse to one.
INSTANTIATE_TEST_SUITE_P(Roots, CanonicalRoot, ::testing::Values(
    CanonicalCase{"\\srv\\share\\a\\..\\x", "\\srv\\share\\x"},
    CanonicalCase{"\\\\srv\\share\\a\\..\\x", "\\\\srv\\share\\x"},
    CanonicalCase{"\\\\srv\\share\\..\\..\\x", "\\\\srv\\share\\x"},
    CanonicalCase{"\\\\srv\\share\\..", "\\\\srv\\share"},
    CanonicalCase{"\\\\srv\\share\\", "\\\\srv\\share\\"},
    CanonicalCase{"//srv/share/./a//b", "\\\\srv\\share\\a\\b"},
    CanonicalCase{"C:\\a\\..\\..\\b", "C:\\b"},
    CanonicalCase{"C:\\..", "C:\\"},
    CanonicalCase{"c:/a/./b/", "c:\\a\\b\\"},
    CanonicalCase{"\\\\\\x\\..\\..", "\\"}));

TEST_F(Canonical, RelativePathBelowTheRootDirectoryStaysLocal)
{
    // The working directory belongs to the whole process, so it is restored before the results are
    // compared.
    const std::string previous = std::filesystem::current_path();
    ASSERT_EQ(::chdir("/"), 0);
    const FilePath inRoot = FilePath("x\\..\\y").canonical();
    const FilePath dotDot = FilePath("..\\z").canonical();
    ASSERT_EQ(::chdir(previous.c_str()), 0);
    // Joining the root "\" and "y" with another separator would give two leading backslashes,
    // which would read as a server name.
    EXPECT_EQ(inRoot, "\\y");
    EXPECT_EQ(dotDot, "\\z");
}

TEST_F(Canonical, WidePathCarriesTheExtendedLengthPrefix)
{
    EXPECT_EQ(FilePath("/tmp/a/../\xc3\xa4.txt").toWidePath(), u"\\\\?\\\\tmp\\\u00e4.txt");
    EXPECT_EQ(FilePath("/tmp/\xf0\x9f\x98\x80").toWidePath(), u"\\\\?\\\\tmp\\\U0001F600");
    // A path that already starts with a server name is resolved but gets no prefix.
    EXPECT_EQ(FilePath("\\\\srv\\share\\..\\x").toWidePath(), u"\\\\srv\\share\\x");
}

TEST_F(Canonical, UnreadableWorkingDirectoryRaises)
{
    const std::string previous = std::filesystem::current_path();
    const std::string gone = makeDirectory("gone");
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    // Removing the directory the process stands in leaves it without a readable working directory.
    ASSERT_EQ(::rmdir(gone.c_str()), 0);

    const std::string message = "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode 2";
    expectToviException([] { currentDirectory(); }, 610001014, message);
    expectToviException([] { FilePath{FilePath::currentFolder}; }, 610001014, message);
    // canonical() reports the failure with its own code and names the path, unlike the two calls
    // above.
    expectToviException([] { FilePath("relative").canonical(); }, 610001053,
                        "Der Dateipfad von \"relative\" konnte nicht kanonisiert werden");
    ASSERT_EQ(::chdir(previous.c_str()), 0);
}

TEST(SystemDirectories, TemporaryDirectoryEndsWithSeparator)
{
    const char* saved = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string previous = saved ? saved : "";

    ::setenv("TMPDIR", "/var/tmp/x", 1);
    // The separator at the end is added, as TMPDIR does not have one here.
    EXPECT_EQ(tempDirectory(), "\\var\\tmp\\x\\");
    EXPECT_EQ(FilePath(FilePath::temporaryFolder), "\\var\\tmp\\x\\");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(tempDirectory(), "\\tmp\\");

    // A variable that was not set before stays unset, rather than being set to an empty text.
    if (saved) {
        ::setenv("TMPDIR", previous.c_str(), 1);
    }
}

TEST(SystemDirectories, CurrentDirectoryAndFolders)
{
    EXPECT_EQ(currentDirectory(), FilePath(std::filesystem::current_path().string()));
    EXPECT_EQ(FilePath(FilePath::currentFolder), currentDirectory());
    // 7 matches no known folder and gives an empty path instead of an exception.
    EXPECT_EQ(FilePath(7), "");
}

TEST(SystemDirectories, ExecutableAndModule)
{
    const FilePath executable = executablePath();
    // Ties the test to the name of its program: renaming the build target breaks it.
    EXPECT_EQ(executable.getFileNameWithExtension(), "util_tests");
    EXPECT_EQ(executable.rootPosition(), 0);
    EXPECT_EQ(executable.fileStatus(), FilePath::regularFile);

    // The utility library is linked into this program, so its module is the program.
    EXPECT_EQ(modulePath(nullptr), executable);
    EXPECT_EQ(moduleDirectory(nullptr), executable.getParentDirectory());
    // A function of the C library that this program does not call, so its address lies in the library.
    const void* inLibc = ::dlsym(RTLD_DEFAULT, "gnu_get_libc_version");
    ASSERT_NE(inLibc, nullptr);
    // The prefix is enough, because the rest of the library's file name may differ between
    // systems.
    EXPECT_EQ(modulePath(inLibc).getFileName().getPath().substr(0, 4), "libc");

    // An address on the stack belongs to no loaded module, so both calls give an empty path.
    int onTheStack = 0;
    EXPECT_EQ(modulePath(&onTheStack), "");
    EXPECT_EQ(moduleDirectory(&onTheStack), "");
}

TEST(NarrowPath, ConvertsIntoTheFileApiCodePage)
{
    EXPECT_EQ(narrowPath(nullptr), "");
    EXPECT_EQ(narrowPath(u"C:\\\u00e4\U0001F600"), "C:\\\xc3\xa4\xf0\x9f\x98\x80");
    // Slashes stay as they are, in contrast to FilePath, which turns them into backslashes.
    EXPECT_EQ(narrowPath(u"a/b"), "a/b");

    // 0xD800 is the first half of a surrogate pair and "b" is no second half, so no character can
    // be formed. The closing 0 ends the text.
    const char16_t lonelySurrogate[] = {u'a', 0xD800, u'b', 0};
    expectToviException([&] { narrowPath(lonelySurrogate); }, 610001014,
                        "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
}

} // namespace
} // namespace tovi::util
