// Belgian VAT numbers: ten digits beginning with 0 or 1; the last two are 97 minus the first eight modulo 97.
//   "0403344707" valid;  "2000000042" begins with 2
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class BelgienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "BE"; }
};

} // namespace ravlinrules_52_0
