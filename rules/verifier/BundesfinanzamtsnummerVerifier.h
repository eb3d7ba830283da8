// The verifier of four-digit Finanzamt numbers ("Bundesfinanzamtsnummer"), known to the tax-office data.
// Without tax-office data every value is accepted.
//   "2812" valid when the data knows it;  "281" gives 201, an unknown "2813" 202
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class BundesfinanzamtsnummerVerifier : public IFeldtypVordefiniert {
public:
    // 0, 201 (not four digits) or 202 (unknown Finanzamt); 0 for every value when defdaten is null.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
