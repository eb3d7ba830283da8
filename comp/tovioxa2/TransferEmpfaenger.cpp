/*
 * Brings a receiver into the one form the header gets, a Land of kind "L", resolving a tax-office
 * number through the directory before anything is written.
 */
#include "comp/tovioxa2/TransferEmpfaenger.h"

#include "comp/tovioxa2/HostErrorNumbers.h"
#include "host/iface/IDatensatz.h"
#include "host/iface/IDatensatzInfo.h"
#include "host/iface/IDatensatzKopf.h"
#include "host/iface/IFinanzamtVerzeichnis.h"
#include "util/FromString.h"

namespace tovi::oxa2 {

int transferEmpfaenger(tovi::plugin2::iface::IDatensatz* datensatz, std::string empfaenger, std::string empfaengerId,
                       const tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis)
{
    if (empfaengerId == "F") {
        const int land = tovi::util::toInt(empfaenger.substr(0, 2), 0);
        // A null directory counts as one that knows no Land.
        empfaenger = verzeichnis != nullptr ? verzeichnis->getLandFuerBufa(land) : std::string();
        if (empfaenger.empty()) {
            return kBufaUngueltig;
        }
    }
    // Kinds other than "F" arrive here with their text unchanged and are written as "L" too.
    empfaengerId = "L";
    auto* kopf = datensatz->getDatensatzInfo()->getKopf();
    kopf->setEmpfaenger(empfaenger);
    kopf->setEmpfaengerId(empfaengerId);
    return 0;
}

} // namespace tovi::oxa2
