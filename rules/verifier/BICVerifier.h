// The predefined type "BIC": a BIC of 8 or 11 characters whose country code (characters 5 and 6) is one of
// BIC_LAENDERCODES.
//   valid:   "ZORBDEHH", "ZORBDEHH123"
//   invalid: "ZORBDEHH1" (9 characters, 101), "ZORBUSHH" (country, 102), "ZORBdeHH" (country, 102)
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class BICVerifier : public IFeldtypVordefiniert {
public:
    // 0, or 101 (not shaped like a BIC), 102 (country code not listed; a lower-case code is never listed).
    // The tax-office data is not used and may be null.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
