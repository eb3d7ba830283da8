// Lithuanian VAT numbers: nine or twelve digits with a 1 before the check digit; the check digit may match
// either of two weighted remainders.
//   "119702118" and "119702110" valid;  "119702119" neither remainder
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class LitauenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "LT"; }
};

} // namespace ravlinrules_52_0
