// One tovi-host command: its name, the arguments it takes, and the function that runs it. The table of all
// commands is in Commands.cpp; each command lives in a file of its own.
#pragma once

#include "host/lib/PluginSession.h"

#include <ostream>
#include <string>
#include <vector>

namespace tovi::host::cli {

struct CommandContext {
    // The plug-in, loaded but not yet initialised.
    PluginSession& session;
    // The arguments after the command name.
    const std::vector<std::string>& arguments;
    std::ostream& out;
};

constexpr std::size_t kAnyArgumentCount = static_cast<std::size_t>(-1);

struct Command {
    const char* name;
    // Argument synopsis for the usage text, such as "<key>".
    const char* synopsis;
    // How many arguments the command takes: exactly that many, at least that many when `moreArguments`,
    // any number when kAnyArgumentCount (the command reads options of its own).
    std::size_t argumentCount;
    // Returns the exit status; throws CliError for failures worth one line.
    int (*run)(CommandContext& context);
    bool moreArguments = false;
};

const std::vector<Command>& commands();

} // namespace tovi::host::cli
