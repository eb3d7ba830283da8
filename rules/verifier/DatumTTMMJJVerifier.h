// The verifier of short dates "TT.MM.JJ" ("DATUM_TTMMJJ"): a real day of the month; every year divisible by 4,
// 00 too, is a leap year.
//   "29.02.24" and "29.02.00" valid;  "29.02.23", "31.04.21" and "1.1.21" give 401
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class DatumTTMMJJVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 401; the tax-office data is not read.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
