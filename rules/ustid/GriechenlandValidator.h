// Greek VAT numbers (code EL): nine digits, the last the weighted sum modulo 11 and then 10.
//   "094144093" valid;  "094144094" wrong check digit
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class GriechenlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "EL"; }
};

} // namespace ravlinrules_52_0
