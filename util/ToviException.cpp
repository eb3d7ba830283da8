/*
 * Every constructor ends in the one taking a code and a std::string, which alone sets the members.
 */
#include "util/ToviException.h"

namespace tovi::exception {

namespace {

// Needed because a std::string must not be built from a null pointer.
std::string messageOrEmpty(const char* message)
{
    return message ? std::string(message) : std::string();
}

} // namespace

ToviException::ToviException(const std::string& message) : ToviException(kDefaultCode, message) {}

ToviException::ToviException(const char* message) : ToviException(kDefaultCode, messageOrEmpty(message)) {}

ToviException::ToviException(int code, const std::string& message) : code(code), message(message) {}

ToviException::ToviException(int code, const char* message) : ToviException(code, messageOrEmpty(message)) {}

} // namespace tovi::exception
