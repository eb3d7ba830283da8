// Writing a checked receiver into the header of a data set.
#pragma once

#include <string>

namespace tovi::plugin2::iface {
class IDatensatz;
class IFinanzamtVerzeichnis;
} // namespace tovi::plugin2::iface

namespace tovi::oxa2 {

// Writes `empfaenger` and the kind "L" into the header (setEmpfaenger, then setEmpfaengerId). A receiver of
// kind "F" (a tax-office number) is first replaced by the Land of its first two digits; 610001038 and
// nothing written when the directory knows none.
int transferEmpfaenger(tovi::plugin2::iface::IDatensatz* datensatz, std::string empfaenger, std::string empfaengerId,
                       const tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis);

} // namespace tovi::oxa2
