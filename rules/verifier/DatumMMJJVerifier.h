// The verifier of short month dates "MM.JJ" ("DATUM_MMJJ"): month 01 to 12, any two-digit year.
//   "12.99" valid;  "13.21", "00.21" and "1.21" give 401
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class DatumMMJJVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 401; the tax-office data is not read.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
