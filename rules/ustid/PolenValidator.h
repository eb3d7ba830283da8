// Polish VAT numbers: ten digits, the last the weighted sum modulo 11 (remainder 10 is never valid).
//   "5252199989" valid;  "1234567890" remainder 10
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class PolenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "PL"; }
};

} // namespace ravlinrules_52_0
