// Finnish VAT numbers: eight digits, the last a weighted mod-11 check digit; remainder 1 is never valid.
//   "20774740" valid;  "10000081" remainder 1
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class FinnlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "FI"; }
};

} // namespace ravlinrules_52_0
