// The verifier of criminal tax case file numbers ("StrafAktenzeichen"): four digits, 'D', four digits, seven
// digits and a check digit computed from the wrapped signed 64-bit product of the number with 298765432.
//   "2021D123412345677" valid;  "2021D123412345670" 1802, "2021d123412345677" 1801
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class StrafAzVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1801 or 1802; the tax-office data is not read.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    // The check digit of year part a (four digits), second part b (four digits) and serial part c (seven digits):
    // N = (a * 10000 + b) * 10^7 + c; P = N * 298765432 reduced modulo 2^64 and read as signed; e = P rem 11 with
    // the sign of P; the digit is (11 - e) rem 10. For most numbers P has wrapped, and the wrapped value counts.
    static int berechnePruefziffer(int a, int b, int c);
};

} // namespace ravlinrules_52_0
