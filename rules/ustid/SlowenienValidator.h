// Slovenian VAT numbers: eight digits, no leading zero, the last a weighted mod-11 check digit.
//   "12345679" valid;  "02345679" leading zero
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class SlowenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "SI"; }
};

} // namespace ravlinrules_52_0
