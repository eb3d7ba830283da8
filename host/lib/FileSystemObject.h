// A file of the real file system, addressed by its path (factory 3).
#pragma once

#include "host/iface/IFileSystemObject.h"

#include <string>

namespace tovi::host {

class FileSystemObject : public plugin2::iface::IFileSystemObject {
public:
    std::string getPath() const override { return path; }
    void setPath(const std::string& newPath) override { path = newPath; }
    // False when the path names no regular file or the file cannot be read; `content` is then untouched.
    bool readFile(std::string& content) override;

private:
    std::string path;
};

} // namespace tovi::host
