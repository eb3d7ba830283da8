// The verifier of the federal form of tax numbers ("Bundessteuernummer"): "91160" and eight digits, checked
// like a Steuernummer without a Finanzamt number. Without tax-office data every value is valid.
#pragma once

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class BundessteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 301.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
