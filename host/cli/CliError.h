// Failures of tovi-host that end the program with a one-line message and an exit status.
#pragma once

#include <stdexcept>
#include <string>

namespace tovi::host::cli {

// Exit status of a wrong command line or an unreadable file.
constexpr int kExitUsage = 2;
// Exit status of a plug-in that fails what it was asked to do.
constexpr int kExitFailure = 1;

class CliError : public std::runtime_error {
public:
    CliError(int exitStatus, const std::string& message) : std::runtime_error(message), exitStatus(exitStatus) {}
    int getExitStatus() const { return exitStatus; }

private:
    int exitStatus;
};

// A wrong command line or an unreadable file: exit status 2.
class UsageError : public CliError {
public:
    explicit UsageError(const std::string& message) : CliError(kExitUsage, message) {}
};

} // namespace tovi::host::cli
