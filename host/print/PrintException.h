// Exceptions that abort a print: a message with the source file and line where it was raised.
// AbortPrintException marks an abort that print preparation asks for on purpose.
#pragma once

#include "host/print/Print2Api.h"

#include <exception>
#include <string>

namespace tovi::print2 {

class TOVI_PRINT2_API PrintException : public std::exception {
public:
    PrintException(std::string message, std::string sourceFile, int line);
    ~PrintException() override;

    const char* what() const noexcept override;
    const std::string& getMessage() const noexcept { return message; }
    const std::string& getSourceFile() const noexcept { return sourceFile; }
    int getLine() const noexcept { return line; }

private:
    std::string message;
    std::string sourceFile;
    int line;
};

class TOVI_PRINT2_API AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
    ~AbortPrintException() override;
};

} // namespace tovi::print2
