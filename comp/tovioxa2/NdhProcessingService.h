// The framework's data-processing service for procedures whose data sets carry a payload header with a
// receiver: checks the header once per data set and keeps the receiver for the later transfer into the
// data set's header.
#pragma once

#include "comp/tovioxa2/BasePluginService.h"
#include "comp/tovioxa2/ConfigurationList.h"
#include "comp/tovioxa2/DataProcessingInfo.h"
#include "host/iface/INutzdaten.h"
#include "host/iface/IRavlinDataProcessingService.h"

#include <string>

namespace tovi::util::xml {
class QueryPathNode;
class XmlResultSet;
} // namespace tovi::util::xml

namespace tovi::oxa2 {

class NdhProcessingService : public BasePluginService<tovi::plugin2::iface::IRavlinDataProcessingService> {
public:
    // The receiver record a successful check stores in the data set (which owns it).
    class Data : public tovi::plugin2::iface::INutzdaten {
    public:
        Data(std::string empfaenger, std::string empfaengerId, std::string ndhEmpfaenger,
             std::string ndhEmpfaengerId);

        // Logs the four texts at level 2.
        void dump() const override;

        // The receiver and kind to write into the header.
        const std::string& getEmpfaenger() const { return empfaenger; }
        const std::string& getEmpfaengerId() const { return empfaengerId; }
        // The receiver and its id attribute as read from the payload header.
        const std::string& getNdhEmpfaenger() const { return ndhEmpfaenger; }
        const std::string& getNdhEmpfaengerId() const { return ndhEmpfaengerId; }

    private:
        std::string empfaenger;
        std::string empfaengerId;
        std::string ndhEmpfaenger;
        std::string ndhEmpfaengerId;
    };

    // With both defaults non-empty, the defaults are written into the header in place of the receiver read.
    NdhProcessingService(const ConfigurationList& configuration, tovi::plugin2::iface::IPluginContext* context,
                         std::string defaultEmpfaengerId, std::string defaultEmpfaenger);
    NdhProcessingService(const ConfigurationList& configuration, tovi::plugin2::iface::IPluginContext* context);
    ~NdhProcessingService() override = default;

    int checkDatensatz(tovi::plugin2::iface::IDatensatz* datensatz, int option) override;
    int checkDatensatzErweitert(tovi::plugin2::iface::IDatensatz* datensatz, int option) override;
    int transformDatensatz(tovi::plugin2::iface::IDatensatz* datensatz,
                           tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis, int option) override;
    // Checks the receiver stored by the last successful check and writes it into the header.
    int checkAndTransferEmpfaenger(tovi::plugin2::iface::IDatensatz* datensatz,
                                   tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis, int option) override;
    // Not offered here; a procedure's service prints.
    int printDatensatz(tovi::plugin2::iface::IDatensatz* datensatz,
                       tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis,
                       tovi::print2::IPrintEngine* engine) override;

    // Registers the payload-block and header paths on `root` (which may hold a subclass's paths already),
    // reads the data set's XML once into `result`, checks the header and stores the receiver record.
    // A subclass registers its own paths first and then calls this.
    virtual int checkNutzdaten(tovi::plugin2::iface::IDatensatz* datensatz, tovi::util::xml::QueryPathNode& root,
                               tovi::util::xml::XmlResultSet& result);

    const DataProcessingInfo& getDataProcessingInfo() const { return dataProcessingInfo; }

private:
    // "allowMultipleData"; a value that is no unsigned number counts as absent (1).
    std::uint32_t allowMultipleData() const;

    std::string defaultEmpfaenger;
    std::string defaultEmpfaengerId;
    DataProcessingInfo dataProcessingInfo;
};

} // namespace tovi::oxa2
