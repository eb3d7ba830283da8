// Cypriot VAT numbers: eight digits and a capital check letter from a table-weighted sum modulo 26.
//   "10259033P" valid;  "12000000F" begins with 12
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class ZypernValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "CY"; }
};

} // namespace ravlinrules_52_0
