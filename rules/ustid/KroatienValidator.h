// Croatian VAT numbers: eleven digits, the last an ISO/IEC 7064 MOD 11,10 check digit.
//   "12345678903" valid;  "12345678904" wrong check digit
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class KroatienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "HR"; }
};

} // namespace ravlinrules_52_0
