// System error numbers as the Windows services report them, and the translation of POSIX errno values.
//
//   systemErrorFromErrno(ENOENT) == error::fileNotFound   // 2
//
// Unknown errno values become error::generalFailure.
#pragma once

namespace tovi::platform {

namespace error {
constexpr int success = 0;
constexpr int fileNotFound = 2;
constexpr int pathNotFound = 3;
constexpr int accessDenied = 5;
constexpr int notEnoughMemory = 8;
constexpr int invalidDrive = 15;
constexpr int notReady = 21;
constexpr int generalFailure = 31;
constexpr int badNetworkPath = 53;
constexpr int invalidParameter = 87;
constexpr int insufficientBuffer = 122;
constexpr int invalidName = 123;
constexpr int moduleNotFound = 126;
constexpr int badPathName = 161;
constexpr int fileNameTooLong = 206;
constexpr int noUnicodeTranslation = 1113;
constexpr int ioDevice = 1117;
constexpr int cannotResolveFileName = 1921;
} // namespace error

int systemErrorFromErrno(int errnoValue);

} // namespace tovi::platform
