// Portuguese VAT numbers: nine digits, the last a weighted mod-11 check digit.
//   "123456789" valid;  "123456780" wrong check digit
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class PortugalValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "PT"; }
};

} // namespace ravlinrules_52_0
