#include "host/lib/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovi::host {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(1) << 21;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.fd) { other.fd = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int get() const { return fd; }

private:
    int fd;
};

std::string reason(const std::string& path, const std::string& what)
{
    return "cannot read " + path + ": " + what;
}

// Zero-filling a fresh buffer of a large file costs more in page faults than reading it. Huge pages,
// faulted in by the kernel in one go, make that cheap; where the kernel offers neither, the advice is
// ignored and the buffer faults in page by page as before.
void prefaultLargeBuffer(char* data, std::size_t size)
{
    if (size < kHugePage) {
        return;
    }
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t hugeBegin = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t hugeEnd = (begin + size) & ~(kHugePage - 1);
    if (hugeEnd > hugeBegin) {
        ::madvise(reinterpret_cast<void*>(hugeBegin), hugeEnd - hugeBegin, MADV_HUGEPAGE);
    }
#ifdef MADV_POPULATE_WRITE
    const std::uintptr_t pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t pageBegin = begin & ~(pageSize - 1);
    ::madvise(reinterpret_cast<void*>(pageBegin), begin + size - pageBegin, MADV_POPULATE_WRITE);
#endif
}

// Reads up to `size` bytes at `data`; the number read, short only at the end of the file.
std::size_t readFully(int fd, char* data, std::size_t size, const std::string& path)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileReadError(reason(path, std::strerror(errno)));
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// The open regular file at `path` and its size.
FileDescriptor openRegularFile(const std::string& path, std::uint64_t& size)
{
    // Non-blocking, so that opening a pipe without a writer does not wait; reads of regular files ignore it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        throw FileReadError(reason(path, std::strerror(errno)));
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        throw FileReadError(reason(path, std::strerror(errno)));
    }
    if (S_ISDIR(status.st_mode)) {
        throw FileReadError(reason(path, "it is a directory"));
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileReadError(reason(path, "it is no regular file"));
    }
    size = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

} // namespace

std::string readWholeFile(const std::string& path, std::uint64_t maxSize)
{
    std::uint64_t size = 0;
    const FileDescriptor fd = openRegularFile(path, size);
    if (size > maxSize) {
        throw FileTooLargeError(reason(path, std::to_string(size) + " bytes, more than the " + std::to_string(maxSize)
                                                 + " bytes allowed"),
                                size);
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(size));
    prefaultLargeBuffer(content.data(), content.capacity());
    content.resize(static_cast<std::size_t>(size));
    if (readFully(fd.get(), content.data(), content.size(), path) != content.size()) {
        throw FileReadError(reason(path, "it shrank while it was read"));
    }
    char more = 0;
    if (readFully(fd.get(), &more, 1, path) != 0) {
        throw FileReadError(reason(path, "it grew while it was read"));
    }
    return content;
}

std::string readFileHead(const std::string& path, std::size_t maxBytes)
{
    std::uint64_t size = 0;
    const FileDescriptor fd = openRegularFile(path, size);
    std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(size, maxBytes)), '\0');
    head.resize(readFully(fd.get(), head.data(), head.size(), path));
    return head;
}

bool readWholeFile(const std::string& path, std::string& content)
{
    try {
        content = readWholeFile(path);
        return true;
    } catch (const FileReadError&) {
        return false;
    }
}

} // namespace tovi::host
