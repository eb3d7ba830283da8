// Raised when a document's XML declaration names another encoding than the caller expects.
#pragma once

#include <stdexcept>
#include <string>

namespace tovi::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tovi::util::xml
