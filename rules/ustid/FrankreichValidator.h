// French VAT numbers: eleven characters, either two check digits before the nine-digit SIREN or two
// check characters (digits and capital letters without I and O) in the old form.
//   "83404833048" and "0G123456789" valid;  "0I123456789" I is no check character
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class FrankreichValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "FR"; }
};

} // namespace ravlinrules_52_0
