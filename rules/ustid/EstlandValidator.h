// Estonian VAT numbers: nine digits beginning with 10, the last a weighted check digit.
//   "100345636" valid;  "110345636" does not begin with 10
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class EstlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "EE"; }
};

} // namespace ravlinrules_52_0
