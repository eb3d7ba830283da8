// The data-processing service (service kind 2): checks a data set, transfers its receiver into the header
// and prints it. The host owns the service and destroys it through the virtual destructor.
#pragma once

namespace tovi::print2 {
class IPrintEngine;
}

namespace tovi::plugin2::iface {

class IDatensatz;
class IFinanzamtVerzeichnis;
class IPluginContext;

class IRavlinDataProcessingService {
public:
    virtual ~IRavlinDataProcessingService() = default;

    // Checks the data set; 0 when it passed, else a host error number.
    virtual int checkDatensatz(IDatensatz* datensatz, int option) = 0;
    // Operations of the host interface that a procedure may decline (result 610001863).
    virtual int checkDatensatzErweitert(IDatensatz* datensatz, int option) = 0;
    virtual int transformDatensatz(IDatensatz* datensatz, IFinanzamtVerzeichnis* verzeichnis, int option) = 0;
    // Checks the receiver found by the last check and writes it into the data set's header.
    virtual int checkAndTransferEmpfaenger(IDatensatz* datensatz, IFinanzamtVerzeichnis* verzeichnis,
                                           int option) = 0;
    // Prints the data set through the host's print engine; the print mode is a variable of the engine.
    virtual int printDatensatz(IDatensatz* datensatz, IFinanzamtVerzeichnis* verzeichnis,
                               tovi::print2::IPrintEngine* engine) = 0;

    // The context the service was built with; still owned by the service.
    virtual IPluginContext* getContext() = 0;
    virtual const IPluginContext* getContext() const = 0;
};

} // namespace tovi::plugin2::iface
