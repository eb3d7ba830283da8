// Maltese VAT numbers: eight digits, the first six at least 100001, the last two 37 minus a weighted sum
// modulo 37.
//   "12345634" valid;  "10000034" below 100001
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class MaltaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "MT"; }
};

} // namespace ravlinrules_52_0
