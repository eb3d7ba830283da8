// Bulgarian VAT numbers: nine digits with a two-step weighted check digit, or ten digits that pass the
// check of a person (with a birth date), of a foreigner or of any other taxpayer.
//   "175749908" and "1234567893" valid;  "175749909" wrong check digit
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class BulgarienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "BG"; }
};

} // namespace ravlinrules_52_0
