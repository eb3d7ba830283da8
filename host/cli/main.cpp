// tovi-host [--plugin PATH] <command> [arguments]
// Loads the plug-in (by default the one of this build tree) and runs one command against it.
#include "host/cli/CliError.h"
#include "host/cli/Command.h"
#include "host/lib/WholeFile.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>

using namespace tovi::host;
using namespace tovi::host::cli;

namespace {

// Joins the whole command table into one line. Every entry ends in ";" and the last one is cut off
// again, so commands a and b, of which only b has a synopsis X, give "commands: a; b X".
std::string usage() {
    std::string text = "usage: tovi-host [--plugin PATH] <command>; commands:";
    for (const Command& command : commands()) {
        text += std::string(" ") + command.name + (*command.synopsis ? " " : "") + command.synopsis + ";";
    }
    text.pop_back();
    return text;
}

struct CommandLine {
    std::string pluginPath = TOVI_DEFAULT_PLUGIN_PATH;
    // Points into the table of commands() and owns nothing; parse sets it before it returns.
    const Command* command = nullptr;
    std::vector<std::string> arguments;
};

CommandLine parse(int argc, char** argv) {
    CommandLine line;
    int i = 1;
    // Recognised only in front of the command; behind it, "--plugin" is an ordinary argument of
    // that command.
    if (i < argc && std::strcmp(argv[i], "--plugin") == 0) {
        if (i + 1 >= argc) {
            throw UsageError("--plugin needs a path");
        }
        line.pluginPath = argv[i + 1];
        i += 2;
    }
    if (i >= argc) {
        throw UsageError(usage());
    }
    const auto& table = commands();
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const Command& command) { return std::strcmp(command.name, argv[i]) == 0; });
    if (it == table.end()) {
        throw UsageError(std::string("unknown command ") + argv[i] + "; " + usage());
    }
    line.command = &*it;
    line.arguments.assign(argv + i + 1, argv + argc);
    const std::size_t count = line.arguments.size();
    // With moreArguments set, argumentCount is a minimum, otherwise the exact number: for 1, two
    // arguments pass only with moreArguments.
    const bool countFits = it->argumentCount == kAnyArgumentCount ||
                           (it->moreArguments ? count >= it->argumentCount : count == it->argumentCount);
    if (!countFits) {
        throw UsageError(std::string("usage: tovi-host [--plugin PATH] ") + it->name +
                         (*it->synopsis ? " " : "") + it->synopsis);
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Parsed before the session is made, so a wrong command line is reported without needing
        // the plug-in.
        const CommandLine line = parse(argc, argv);
        PluginSession session(line.pluginPath);
        CommandContext context{session, line.arguments, std::cout};
        const int status = line.command->run(context);
        // Flushing first lets a failed write of buffered output show in the stream state, so lost
        // output turns a command's status 0 into kExitFailure.
        std::cout.flush();
        return std::cout ? status : kExitFailure;
    } catch (const CliError& error) {
        std::cerr << "tovi-host: " << error.what() << '\n';
        return error.getExitStatus();
    } catch (const FileReadError& error) {
        std::cerr << "tovi-host: " << error.what() << '\n';
        return kExitUsage;
    } catch (const PluginLoadError& error) {
        // A file that is no loadable plug-in counts as an unreadable file.
        std::cerr << "tovi-host: " << error.what() << '\n';
        return kExitUsage;
    } catch (const std::exception& error) {
        // Handlers are tried in order, so this one stays last; further up it would catch the types
        // derived from std::exception and lose their exit statuses.
        std::cerr << "tovi-host: " << error.what() << '\n';
        return kExitFailure;
    }
}
