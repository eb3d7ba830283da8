// File-system queries in the manner of the Windows file services, on POSIX calls.
//
// Paths come in as Windows texts: every '\' is taken as '/' before the system sees the path. Paths go out as
// the system writes them, with '/'. Failures carry the Windows system error number (see SystemError.h).
//
//   getFileAttributes("\\tmp").directory == true
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovi::platform {

struct FileAttributes {
    bool valid = false;     // false when the path could not be queried; `error` says why
    bool directory = false;
    int error = 0;
};

struct PathResult {
    std::string path;
    int error = 0; // a system error number; 0 on success
};

// GetFileAttributesA. A path with an embedded zero byte fails with error::invalidName.
FileAttributes getFileAttributes(std::string_view path);
// GetFileAttributesW: the UTF-16 path, which may carry the extended-length prefix "\\?\".
FileAttributes getFileAttributesWide(std::u16string_view path);

// GetTempPathA: TMPDIR, else "/tmp"; always ends with '/'.
PathResult getTempPath();
// GetCurrentDirectoryA.
PathResult getCurrentDirectory();
// _fullpath: the absolute path with "." and ".." resolved and repeated separators merged, lexically (links
// are not followed, the path need not exist). ".." at the root stays at the root, which is "/", a drive's
// "X:/" or a network path's "//server/share":  "//srv/share/../x" gives "//srv/share/x". A trailing
// separator is kept. A result longer than `maxLength` fails with error::fileNameTooLong.
PathResult getFullPathName(std::string_view path, std::size_t maxLength);
// GetModuleFileNameA for the process: the executable's path.
PathResult getExecutableFileName();
// GetModuleHandleExA by address and GetModuleFileNameA: the file of the module that holds `address`; an
// address in no module fails with error::moduleNotFound.
PathResult getModuleFileName(const void* address);

} // namespace tovi::platform
