// A file of the host's file system (factory 3); the caller deletes it after use.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;

    virtual std::string getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    // Reads the whole file at the path into `content`; true on success.
    virtual bool readFile(std::string& content) = 0;
};

} // namespace tovi::plugin2::iface
