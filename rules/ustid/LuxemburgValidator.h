// Luxembourg VAT numbers: eight digits, the last two the first six modulo 89.
//   "15027442" valid;  "15027443" wrong pair
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class LuxemburgValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "LU"; }
};

} // namespace ravlinrules_52_0
