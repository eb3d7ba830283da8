// The print operation of the provision procedure's data-processing service: the transmission report.
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungProcessingService.h"

#include "comp/plugins/checkRavlinBereitstellung/UebertragungsprotokollDruck.h"
#include "comp/tovioxa2/HostErrorNumbers.h"

namespace tovi::ravlinbereitstellung {

// Passes the stored template and the service's configuration to the free print function; the
// result is that function's error number.
int RavlinBereitstellungProcessingService::printDatensatz(tovi::plugin2::iface::IDatensatz* datensatz,
                                                          tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis,
                                                          tovi::print2::IPrintEngine* engine)
{
    // The sizes are signed because the host's form is, and the cast to size_t below would turn -1
    // into a huge length, so negative values end here. The data set is dereferenced in the call,
    // so null ends here too.
    if (!datensatz || printTemplateCompressedSize < 0 || printTemplateInflatedSize < 0) {
        return tovi::oxa2::kDruckFehlgeschlagen;
    }
    return printUebertragungsprotokoll(getContext(), getDataProcessingInfo().getConfiguration(), printTemplate,
                                       static_cast<std::size_t>(printTemplateCompressedSize),
                                       static_cast<std::size_t>(printTemplateInflatedSize), *datensatz, verzeichnis,
                                       engine);
}

} // namespace tovi::ravlinbereitstellung
