/*
 * Moves the message and file name into the exception; the pointer from what() refers to the stored
 * message and lasts only as long as it.
 */
#include "host/print/PrintException.h"

#include <utility>

namespace tovi::print2 {

PrintException::PrintException(std::string message, std::string sourceFile, int line)
    : message(std::move(message)), sourceFile(std::move(sourceFile)), line(line)
{
}

PrintException::~PrintException() = default;

const char* PrintException::what() const noexcept
{
    return message.c_str();
}

AbortPrintException::~AbortPrintException() = default;

} // namespace tovi::print2
