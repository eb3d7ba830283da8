// The verifier of country and Land abbreviations ("Laenderkuerzel"): valid when the tax-office data says so.
// Without tax-office data every value is accepted.
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 801; 0 for every value when defdaten is null.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
