// Slovak VAT numbers: ten digits, third digit 2, 3, 4, 7, 8 or 9, the number divisible by 11.
//   "2020000004" valid;  "2010000003" third digit 1
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class SlowakeiValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "SK"; }
};

} // namespace ravlinrules_52_0
