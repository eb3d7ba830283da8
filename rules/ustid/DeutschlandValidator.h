// German VAT numbers: nine digits, the last an ISO/IEC 7064 MOD 11,10 check digit over the first eight; a
// leading zero only where the validator admits one (business identification numbers).
//   "136695976" valid;  "136695978" wrong check digit;  "012345679" valid only with a leading zero admitted
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class DeutschlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit DeutschlandValidator(bool fuehrendeNullErlaubt);

    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "DE"; }

private:
    bool fuehrendeNullErlaubt;
};

} // namespace ravlinrules_52_0
