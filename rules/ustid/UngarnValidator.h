// Hungarian VAT numbers: eight digits, the last a weighted check digit.
//   "12345676" valid;  "12345677" wrong check digit
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class UngarnValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "HU"; }
};

} // namespace ravlinrules_52_0
