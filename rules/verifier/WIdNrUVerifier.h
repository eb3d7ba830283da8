// The verifier of business identification numbers with a distinguishing number
// ("WirtschaftsIdentifikationsnummerU"): the number as for "WirtschaftsIdentifikationsnummer", '-' and 00001 to 99999.
//   "DE136695976-00001" valid;  "DE136695976-00000" 1901, "DE136695978-00001" 1902
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class WIdNrUVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1901 or 1902; the tax-office data is not read.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
