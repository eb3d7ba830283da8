// The utility library's exception: a host error number and a message.
//
//   throw ToviException(610001053, "Die Dateiattribute von ...");
//
// A caller that catches it can hand `getCode()` to the host unchanged and log `what()`.
#pragma once

#include <exception>
#include <string>

namespace tovi::exception {

class ToviException : public std::exception {
public:
    // The host's generic error number "printing failed", used when no code is given.
    static constexpr int kDefaultCode = 610001001;

    explicit ToviException(const std::string& message);
    // A null message is the empty text.
    explicit ToviException(const char* message);
    ToviException(int code, const std::string& message);
    // A null message is the empty text.
    ToviException(int code, const char* message);

    ToviException(const ToviException&) = default;
    ToviException& operator=(const ToviException&) = default;
    ~ToviException() override = default;

    int getCode() const noexcept { return code; }
    const std::string& getMessage() const noexcept { return message; }
    // The message; valid while the exception lives and its message is not reassigned.
    const char* what() const noexcept override { return message.c_str(); }

private:
    int code;
    std::string message;
};

} // namespace tovi::exception
