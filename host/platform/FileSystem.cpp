/*
 * Answers path and file queries in the Windows manner on top of POSIX calls, reporting failures as
 * system error numbers in the result instead of throwing them. Paths may use backslashes, which
 * are turned into '/' before the system sees them. Wide paths are converted to the narrow code
 * page and then take the narrow route. The module query passes the loader's name through
 * getFullPathName, except for the main program, whose path comes from /proc.
 */
#include "host/platform/FileSystem.h"

#include "host/platform/CodePage.h"
#include "host/platform/SystemError.h"

#include <dlfcn.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tovi::platform {

namespace {

constexpr std::string_view kExtendedLengthPrefix = "\\\\?\\";
// Longest name the growing buffers of the directory and link queries accept.
constexpr std::size_t kMaxQueryBuffer = 1u << 20;

// POSIX calls stop at the first zero byte, so a path containing one would silently name a
// different, shorter path.
bool hasZeroByte(std::string_view path)
{
    return path.find('\0') != std::string_view::npos;
}

std::string toPosix(std::string_view path)
{
    std::string posix(path);
    std::replace(posix.begin(), posix.end(), '\\', '/');
    return posix;
}

PathResult failure(int systemError)
{
    return PathResult{{}, systemError};
}

PathResult lastErrnoFailure()
{
    return failure(systemErrorFromErrno(errno));
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The part of a '/'-separated path that ".." never climbs above: "//server/share" of a network path,
// "X:/" of a drive path, "/" of any other absolute path; empty for a relative path.
std::string_view rootOf(std::string_view path)
{
    // For "//server/share/x" the searches find the slashes at 8 and 14, so the root is
    // "//server/share". Without a share, the whole path is the root.
    if (path.size() > 2 && path[0] == '/' && path[1] == '/' && path[2] != '/') {
        const std::size_t server = path.find('/', 2);
        return path.substr(0, server == std::string_view::npos ? server : path.find('/', server + 1));
    }
    if (path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && path[2] == '/') {
        return path.substr(0, 3);
    }
    return path.substr(0, path.empty() || path[0] != '/' ? 0 : 1);
}

// Appends the components of `path` to `parts`, resolving "." and ".."; ".." at the root is dropped.
void appendComponents(std::string_view path, std::vector<std::string_view>& parts)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        // The last component has no slash after it, so its end is capped at the path's size; start
        // then passes the size and ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
}

// The program headers lie inside the main program's image, so dladdr on their address yields its
// load base to compare with the module's.
bool isMainProgram(const Dl_info& module)
{
    Dl_info mainProgram{};
    const auto* programHeaders = reinterpret_cast<const void*>(::getauxval(AT_PHDR));
    return programHeaders && ::dladdr(programHeaders, &mainProgram) && mainProgram.dli_fbase == module.dli_fbase;
}

} // namespace

FileAttributes getFileAttributes(std::string_view path)
{
    if (hasZeroByte(path)) {
        return FileAttributes{false, false, error::invalidName};
    }
    struct stat status {};
    // stat follows symbolic links, so a link to a directory counts as a directory and a dangling
    // link as a failure.
    if (::stat(toPosix(path).c_str(), &status) != 0) {
        return FileAttributes{false, false, systemErrorFromErrno(errno)};
    }
    return FileAttributes{true, S_ISDIR(status.st_mode), error::success};
}

FileAttributes getFileAttributesWide(std::u16string_view path)
{
    MultiByteText narrow = wideToMultiByte(fileApiCodePage(), path, '?');
    // A name with a replaced character would point to some other file, so it is refused rather
    // than looked up.
    if (narrow.error != 0 || narrow.usedDefaultChar) {
        return FileAttributes{false, false, narrow.usedDefaultChar ? error::invalidName : narrow.error};
    }
    std::string_view text = narrow.text;
    // The prefix is spelled with backslashes and must be removed before getFileAttributes turns
    // them into slashes.
    if (text.substr(0, kExtendedLengthPrefix.size()) == kExtendedLengthPrefix) {
        text.remove_prefix(kExtendedLengthPrefix.size());
    }
    return getFileAttributes(text);
}

PathResult getTempPath()
{
    const char* variable = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, which also guarantees that back() below has a character to
    // read.
    std::string path = variable && *variable ? variable : "/tmp";
    if (path.back() != '/') {
        path += '/';
    }
    return PathResult{path, error::success};
}

PathResult getCurrentDirectory()
{
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Only ERANGE means that the buffer is too small; it then doubles from 256 up to the
        // limit, and any other error ends the query.
        if (errno != ERANGE || buffer.size() >= kMaxQueryBuffer) {
            return lastErrnoFailure();
        }
        buffer.resize(buffer.size() * 2);
    }
    return PathResult{buffer.data(), error::success};
}

// Works on the text alone, so the path need not exist and symbolic links are not resolved:
// "C:\a\..\b" becomes "C:/b".
PathResult getFullPathName(std::string_view path, std::size_t maxLength)
{
    if (hasZeroByte(path)) {
        return failure(error::invalidName);
    }
    const std::string posix = toPosix(path);
    std::string absolute = posix;
    if (rootOf(absolute).empty()) {
        const PathResult base = getCurrentDirectory();
        if (base.error != 0) {
            return base;
        }
        // The working directory "/" must not turn "x" into the network path "//x".
        absolute = base.path.back() == '/' ? base.path + posix : base.path + '/' + posix;
    }
    // The root and the parts are views into absolute, which must stay unchanged until full has
    // been built.
    const std::string_view root = rootOf(absolute);
    std::vector<std::string_view> parts;
    appendComponents(std::string_view(absolute).substr(root.size()), parts);

    std::string full(root);
    for (std::string_view part : parts) {
        // The roots "/" and "X:/" already end in a slash, while "//server/share" needs one before
        // its first component.
        if (full.back() != '/') {
            full += '/';
        }
        full += part;
    }
    // Splitting into components loses a trailing slash, so it is restored if the given path had
    // one.
    if (!posix.empty() && posix.back() == '/' && full.back() != '/') {
        full += '/';
    }
    if (full.size() > maxLength) {
        return failure(error::fileNameTooLong);
    }
    return PathResult{full, error::success};
}

PathResult getExecutableFileName()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return lastErrnoFailure();
        }
        // readlink cuts off silently and adds no terminating zero. A result that fills the buffer
        // may therefore be incomplete, and only a shorter one is accepted.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return PathResult{std::string(buffer.data(), static_cast<std::size_t>(length)), error::success};
        }
        if (buffer.size() >= kMaxQueryBuffer) {
            return failure(error::insufficientBuffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

PathResult getModuleFileName(const void* address)
{
    Dl_info module{};
    if (!::dladdr(address, &module)) {
        return failure(error::moduleNotFound);
    }
    // The loader names the main program as it was started, often relative; the process knows its full path.
    if (isMainProgram(module)) {
        return getExecutableFileName();
    }
    if (!module.dli_fname || !*module.dli_fname) {
        return PathResult{};
    }
    return getFullPathName(module.dli_fname, kMaxQueryBuffer);
}

} // namespace tovi::platform
