// The print operation of the provision procedure's data-processing service.
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungProcessingService.h"

#include "comp/tovioxa2/HostErrorNumbers.h"

namespace tovi::ravlinbereitstellung {

int RavlinBereitstellungProcessingService::printDatensatz(tovi::plugin2::iface::IDatensatz*,
                                                          tovi::plugin2::iface::IFinanzamtVerzeichnis*,
                                                          tovi::print2::IPrintEngine*)
{
    return tovi::oxa2::kNichtAngeboten;
}

} // namespace tovi::ravlinbereitstellung
