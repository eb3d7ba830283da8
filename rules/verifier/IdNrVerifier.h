// The verifier of tax identification numbers ("IDNr"): eleven digits in which exactly one digit of the first ten
// repeats (twice, or three times but not in a row), and an ISO/IEC 7064 MOD 11,10 check digit. Numbers
// beginning with 0 are test numbers: valid, but reported with 705.
//   "86095742719" valid;  "8609574271" 703, "8609574271X" 701, "12345678903" 702, "86095742710" 704,
//   "00123456785" 705
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class IdNrVerifier : public IFeldtypVordefiniert {
public:
    // 0, 701 to 705 in the order length, shape, digit frequency, check digit, test number.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    // The frequency rule over the first ten digits; false for a value with fewer than ten digits there.
    static bool pruefeZiffernhaeufigkeit(const std::string& wert);
    // The eleventh digit is the check digit of the first ten; false when the value holds no eleven digits.
    static bool pruefePruefziffer(const std::string& wert);
};

} // namespace ravlinrules_52_0
