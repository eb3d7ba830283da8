// The host's print engine as the plug-in calls it: render one payload block of a data set with
// a print template into a report.
#pragma once

#include "host/print/Print2Api.h"

#include <string>
#include <utility>
#include <vector>

namespace tovi::plugin2::iface {
class IDatensatz;
class IPrintDaten;
} // namespace tovi::plugin2::iface

namespace tovi::print2 {

class ObjectFactory;

class TOVI_PRINT2_API IPrintEngine {
public:
    using ConfigurationList = std::vector<std::pair<std::string, std::string>>;

    virtual ~IPrintEngine();

    // Renders the block that `printDaten` shows; the template names the print classes that
    // `factory` creates. Returns 0, or the host error number to return. Exceptions raised by the
    // fixations and conditions are passed on.
    virtual int createPdf(plugin2::iface::IDatensatz& dataSet, plugin2::iface::IPrintDaten& printDaten,
                          const ObjectFactory& factory, const ConfigurationList& configuration,
                          const std::string& printTemplate, bool severalBlocks, int reserved,
                          int extra) = 0;
};

} // namespace tovi::print2
