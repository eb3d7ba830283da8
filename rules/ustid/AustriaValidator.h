// Austrian VAT numbers: 'U' and eight digits, the last a Luhn-style check digit over the seven before it.
//   "U10056507" valid;  "U10056508" wrong check digit
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class AustriaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "AT"; }
};

} // namespace ravlinrules_52_0
