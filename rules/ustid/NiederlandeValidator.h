// Dutch VAT numbers: twelve characters with a numeric two-digit suffix; either nine digits, 'B' and a mod-11
// check, or (suffix 2 to 98) the whole text with letters as numbers giving 1 modulo 97.
//   "123456782B01" and "123456780B94" valid;  "123456782B+5" suffix no number
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class NiederlandeValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "NL"; }
};

} // namespace ravlinrules_52_0
