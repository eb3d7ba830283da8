#include "host/lib/FileSystemObject.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tovi::host {

bool readWholeFile(const std::string& path, std::string& content) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    content = std::move(read);
    return true;
}

bool FileSystemObject::readFile(std::string& content) { return readWholeFile(path, content); }

} // namespace tovi::host
