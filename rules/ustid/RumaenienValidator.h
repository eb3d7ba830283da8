// Romanian VAT numbers: five to ten digits, left-padded with zeros to ten, the last a weighted check digit.
//   "12340" and "1234567897" valid;  "1235" four digits
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class RumaenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "RO"; }
};

} // namespace ravlinrules_52_0
