// The verifier of German VAT numbers without their prefix ("deutscheUStIdNr"): nine digits, no leading zero,
// the German check digit.
//   "136695976" valid;  "13669597" 1101, "012345679" 1102, "136695978" 1103
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class DeutscheUStIdNrVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 1101 to 1103; the tax-office data is not read.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
