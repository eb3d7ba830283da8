// Danish VAT numbers: eight digits, no leading zero, whose weighted sum is divisible by 11.
//   "13127131" valid;  "01234560" leading zero
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class DaenemarkValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "DK"; }
};

} // namespace ravlinrules_52_0
