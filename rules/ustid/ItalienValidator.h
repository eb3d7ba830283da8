// Italian VAT numbers: eleven digits with a valid office number at positions 8 to 10 and a Luhn check digit.
//   "12345670124" valid;  "01234561015" office 101
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class ItalienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "IT"; }
};

} // namespace ravlinrules_52_0
