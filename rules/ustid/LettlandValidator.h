// Latvian VAT numbers: eleven digits with a weighted check digit (either of two accepted), or a ddMMyy
// birth date followed by five digits.
//   "40003003225" and "01019912340" valid;  "31029912340" neither
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class LettlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "LV"; }
};

} // namespace ravlinrules_52_0
