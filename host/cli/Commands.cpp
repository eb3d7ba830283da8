/*
 * Maps each command name to its function and argument rule in one table, built on the first call
 * of commands() and shared by reference afterwards.
 */
#include "host/cli/Command.h"

namespace tovi::host::cli {

// Declared here rather than in a header, so a definition with another signature or namespace shows
// up only when linking.
int runInfo(CommandContext& context);
int runConfig(CommandContext& context);
int runSchemas(CommandContext& context);
int runCheck(CommandContext& context);
int runReceiver(CommandContext& context);
int runRead(CommandContext& context);
int runPrint(CommandContext& context);
int runVerify(CommandContext& context);

const std::vector<Command>& commands() {
    // "read" sets moreArguments, so its 2 is a minimum: the file and at least one path.
    static const std::vector<Command> table = {
        {"info", "", 0, runInfo},
        {"config", "<key>", 1, runConfig},
        {"schemas", "<dir>", 1, runSchemas},
        {"check", "[--key K] [--datenart D] [--checker C] [--without-factory N] <file>", kAnyArgumentCount, runCheck},
        {"receiver", "[check options] [--directory FILE] [--no-check] <file>", kAnyArgumentCount, runReceiver},
        {"read", "<file> <path>...", 2, runRead, true},
        {"print", "[--mode 0|1|2|3] [--betriebsmodus 1|2] [--template FILE] [--out DIR] [check options] <file>",
         kAnyArgumentCount, runPrint},
        {"verify", "[--display|--data] <type> [<value>...]", kAnyArgumentCount, runVerify},
    };
    return table;
}

} // namespace tovi::host::cli
