// tovi-host check [--key K] [--datenart D] [--checker accept|reject:N|throw:TEXT|missing]
//                 [--without-factory N]... FILE
// Checks the data set of FILE with the data-processing service of K (else of its data type), prints every
// line the plug-in logged to standard error as "log <level> <text>" and then "result <number>".
// Exit status 0 for result 0, 1 for any other result, 2 for usage or file errors.
#include "host/cli/Command.h"
#include "host/cli/DatensatzRun.h"

#include <iostream>

namespace tovi::host::cli {

int runCheck(CommandContext& context)
{
    const DatensatzOptions options = parseDatensatzOptions(context.arguments, false);
    const DatensatzRun run = prepareRun(context, options);
    const int result = run.service->checkDatensatz(run.datensatz.get(), 0);
    printLogLines(std::cerr);
    return finish(context.out, result);
}

} // namespace tovi::host::cli
