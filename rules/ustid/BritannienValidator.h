// British VAT numbers, served under "GB" and, by a second instance, under "XI" (Northern Ireland): "GD" or
// "HA" with three digits (government departments, health authorities), or nine digits, possibly with a
// three-digit branch number, whose weighted sum is divisible by 97 (old series) or is after adding 55.
//   "123456782", "100000132" and "GD001" valid;  "999999973" block of an excluded range
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class BritannienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // The code this instance answers, "GB" or "XI"; the rule is the same for both.
    explicit BritannienValidator(std::string countryCode);

    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return code; }

private:
    std::string code;
};

} // namespace ravlinrules_52_0
