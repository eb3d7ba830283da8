// Raised by the reader's own handler to end a parse; the result gets status 4 and its message.
#pragma once

#include <stdexcept>
#include <string>

namespace tovi::util::xml::internal {

class XmlReaderHandlerException : public std::runtime_error {
public:
    explicit XmlReaderHandlerException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tovi::util::xml::internal
