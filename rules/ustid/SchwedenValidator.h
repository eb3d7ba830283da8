// Swedish VAT numbers: twelve digits ending in 01, the tenth a Luhn check digit over the nine before it.
//   "556188840401" valid;  "556188840402" suffix not 01
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class SchwedenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "SE"; }
};

} // namespace ravlinrules_52_0
