// tovi-host receiver [check options] [--directory FILE] [--no-check] FILE
// Checks the data set (unless --no-check) as "check" does, then has the receiver transferred into its
// header with a tax-office directory: the host's built-in one, plus the offices of the --directory file
// (one per line: "<four digits>;<name>;<name addition>;<street>;<postal code>;<town>", '#' starts a comment).
// Prints the header writes as "setEmpfaenger <v>" and "setEmpfaengerId <v>" in call order, then
// "result <number>" of the transfer (or of the check, when that fails).
#include "host/cli/CliError.h"
#include "host/cli/Command.h"
#include "host/cli/DatensatzRun.h"
#include "host/lib/WholeFile.h"
#include "host/lib/FinanzamtVerzeichnis.h"

#include <iostream>
#include <sstream>

namespace tovi::host::cli {

namespace {

void addOffices(FinanzamtVerzeichnis& verzeichnis, const std::string& file)
{
    std::istringstream lines(readWholeFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string bufa;
        Finanzamt amt;
        std::getline(fields, bufa, ';');
        std::getline(fields, amt.name, ';');
        std::getline(fields, amt.namenszusatz, ';');
        std::getline(fields, amt.strasse, ';');
        std::getline(fields, amt.plz, ';');
        std::getline(fields, amt.ort);
        if (bufa.size() != 4 || bufa.find_first_not_of("0123456789") != std::string::npos) {
            throw UsageError(file + ":" + std::to_string(number) + ": no four-digit tax-office number");
        }
        verzeichnis.addFinanzamt(std::stoi(bufa), amt);
    }
}

} // namespace

int runReceiver(CommandContext& context)
{
    const DatensatzOptions options = parseDatensatzOptions(context.arguments, true);
    FinanzamtVerzeichnis verzeichnis;
    if (!options.directoryFile.empty()) {
        addOffices(verzeichnis, options.directoryFile);
    }
    const DatensatzRun run = prepareRun(context, options);
    RecordingDatensatz* const datensatz = run.datensatz.get();
    plugin2::iface::IRavlinDataProcessingService& service = *run.service;
    if (!options.noCheck) {
        const int checked = service.checkDatensatz(datensatz, 0);
        if (checked != 0) {
            printLogLines(std::cerr);
            return finish(context.out, checked);
        }
    }
    const int result = service.checkAndTransferEmpfaenger(datensatz, &verzeichnis, 0);
    printLogLines(std::cerr);
    for (const std::string& write : datensatz->getHeaderWrites()) {
        context.out << write << '\n';
    }
    return finish(context.out, result);
}

} // namespace tovi::host::cli
