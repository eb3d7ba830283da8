#include "host/cli/Command.h"

namespace tovi::host::cli {

int runInfo(CommandContext& context);
int runConfig(CommandContext& context);
int runSchemas(CommandContext& context);

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", "", 0, runInfo},
        {"config", "<key>", 1, runConfig},
        {"schemas", "<dir>", 1, runSchemas},
    };
    return table;
}

} // namespace tovi::host::cli
