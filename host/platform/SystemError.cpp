/*
 * Translates POSIX errno values into Windows system error numbers through a linear search of a
 * constant table.
 */
#include "host/platform/SystemError.h"

#include <cerrno>
#include <utility>

namespace tovi::platform {

namespace {

// Several errno values may share one result: EACCES and EPERM both give 5, so the translation
// cannot be reversed.
constexpr std::pair<int, int> kErrnoToSystemError[] = {
    {0, error::success},
    {ENOENT, error::fileNotFound},
    {ENOTDIR, error::pathNotFound},
    {EACCES, error::accessDenied},
    {EPERM, error::accessDenied},
    {ENOMEM, error::notEnoughMemory},
    {ENXIO, error::notReady},
    {ENODEV, error::notReady},
    {EINVAL, error::invalidParameter},
    {ERANGE, error::insufficientBuffer},
    {ENAMETOOLONG, error::fileNameTooLong},
    {EILSEQ, error::noUnicodeTranslation},
    {EIO, error::ioDevice},
    {ELOOP, error::cannotResolveFileName},
};

} // namespace

int systemErrorFromErrno(int errnoValue)
{
    for (const auto& [errnoCode, systemError] : kErrnoToSystemError) {
        if (errnoCode == errnoValue) {
            return systemError;
        }
    }
    // An errno without a row, EBUSY for example, gives 31.
    return error::generalFailure;
}

} // namespace tovi::platform
