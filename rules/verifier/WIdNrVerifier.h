// The verifier of business identification numbers ("WirtschaftsIdentifikationsnummer"): "DE" and nine digits
// with the German VAT check digit, a leading zero admitted.
//   "DE136695976" and "DE012345679" valid;  "DE13669597" 1701, "DE136695978" 1702
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class WIdNrVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1701 or 1702; the tax-office data is not read.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
