// The verifier of VAT identification numbers of any listed country ("UStIdNr"): two capital letters, the
// number part checked by the country's national validator; only Dutch numbers may hold '+' and '*'.
//   "DE136695976" valid;  "de136695976" 901, "DE13669597" 902, "CH123456789" 905
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class UStIdNrVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 901 to 905; the tax-office data is not read.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
