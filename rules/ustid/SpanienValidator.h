// Spanish VAT numbers: nine characters, seven digits between a first character (letter or digit) and a
// check character (letter or digit) that the first one's kind decides.
//   "A1234567D", "X1234567L" and "B12345674" valid;  "J1234567D" J takes no check letter
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class SpanienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "ES"; }
};

} // namespace ravlinrules_52_0
