// Irish VAT numbers: eight characters (old form with a letter second, or seven digits) or nine (seven digits,
// check letter, extra letter A to I); the check letter is a weighted sum modulo 23.
//   "1234567T", "8Z49413P" and "1234567FA" valid;  "1+23456W" '+' second
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class IrlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "IE"; }
};

} // namespace ravlinrules_52_0
