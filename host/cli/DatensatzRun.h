// What the data-set commands of tovi-host share: their options, the data set they build from a file,
// the host factories they set up, and the check through the data-processing service of a key.
//
//   [--key K] [--datenart D] [--checker accept|reject:N|throw:TEXT|missing] [--without-factory N]... FILE
#pragma once

#include "host/cli/Command.h"
#include "host/iface/IRavlinDataProcessingService.h"
#include "host/lib/Datensatz.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tovi::host::cli {

struct DatensatzOptions {
    std::string key;          // registration key; empty: the one of the data type
    std::string datenart;     // empty: the file's TransferHeader/DatenArt
    std::string checker;      // empty: the host's own public-key checker
    std::vector<unsigned int> withoutFactories;
    std::string file;
    // Options of the receiver command.
    std::string directoryFile;
    bool noCheck = false;
};

// Reads the options; `receiverOptions` also accepts --directory FILE and --no-check. UsageError otherwise.
DatensatzOptions parseDatensatzOptions(const std::vector<std::string>& arguments, bool receiverOptions);

// A data set whose header records every receiver write, in call order, as "setEmpfaenger <v>" and
// "setEmpfaengerId <v>".
class RecordingDatensatz : public Datensatz {
public:
    RecordingDatensatz(std::string xml, const std::string& datenart);
    plugin2::iface::IDatensatzInfo* getDatensatzInfo() override { return &recordingInfo; }
    const std::vector<std::string>& getHeaderWrites() const { return recordingInfo.recordingKopf.writes; }

private:
    struct RecordingKopf : DatensatzKopf {
        using DatensatzKopf::DatensatzKopf;
        void setEmpfaenger(const std::string& value) override;
        void setEmpfaengerId(const std::string& value) override;
        std::vector<std::string> writes;
    };
    struct RecordingInfo : DatensatzInfo {
        explicit RecordingInfo(const std::string& datenart) : recordingKopf(datenart) {}
        plugin2::iface::IDatensatzKopf* getKopf() override { return &recordingKopf; }
        RecordingKopf recordingKopf;
    };
    RecordingInfo recordingInfo;
};

// The data set of the options' file and the data-processing service that checks it.
struct DatensatzRun {
    std::unique_ptr<RecordingDatensatz> datensatz;
    std::unique_ptr<plugin2::iface::IRavlinDataProcessingService> service;
};

// Installs the public-key checker, removes the factories the options name and initialises the plug-in;
// then reads the options' file and builds the data-processing service of the options' key, else of the
// key of the data type (from the options, else the file's TransferHeader/DatenArt). UsageError when the
// file is larger than that key's "maxInputSize" (refused before it is read, as far as the data type in
// the file's head tells the key) or its data type cannot be read; FileReadError when it cannot be read.
DatensatzRun prepareRun(CommandContext& context, const DatensatzOptions& options);

// Writes every line the plug-in logged as "log <level> <text>" and forgets them.
void printLogLines(std::ostream& err);

// "result <number>" on `out`; the exit status: 0 for result 0, else 1.
int finish(std::ostream& out, int result);

} // namespace tovi::host::cli
