// Reading a file whole into memory, as the host reads data sets, print templates and directories:
// one sized read into a string made for it, refused for anything that is no regular file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace tovi::host {

constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// A file that cannot be read whole; the message names the file and the reason.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file larger than the limit it was read with, refused before any of it was read.
class FileTooLargeError : public FileReadError {
public:
    FileTooLargeError(const std::string& message, std::uint64_t size) : FileReadError(message), size(size) {}
    std::uint64_t getSize() const { return size; }

private:
    std::uint64_t size;
};

// The whole regular file at `path`. FileReadError when it cannot be opened, is a directory, a pipe or a
// device, or changes its size while it is read (so a partial text is never taken for the whole);
// FileTooLargeError when it holds more than `maxSize` bytes. An empty file gives the empty text.
std::string readWholeFile(const std::string& path, std::uint64_t maxSize = kNoSizeLimit);

// The first `maxBytes` bytes of the regular file at `path` (all of a smaller one), for a look at its
// header before it is read whole. FileReadError as above.
std::string readFileHead(const std::string& path, std::size_t maxBytes);

// As readWholeFile above, with false for any failure; `content` is then untouched.
bool readWholeFile(const std::string& path, std::string& content);

} // namespace tovi::host
