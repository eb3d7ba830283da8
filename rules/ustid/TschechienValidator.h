// Czech VAT numbers: eight digits with a weighted check digit; nine digits that are a birth number of the
// old series or a special number beginning with 6; ten digits that are a birth number divisible by 11.
// Birth years of ten-digit numbers may not lie in the future, so the check reads the current year.
//   "46001239", "520101123" and "7103190006" valid;  "2701010004" born next year (in 2026)
#pragma once

#include <string>

#include "rules/ustid/IUstIdNrValidator.h"
#include "rules/ustid/UstIdNrValidatorBase.h"

namespace ravlinrules_52_0 {

class TschechienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Where the current year comes from.
    using JahresQuelle = int (*)();

    // Reads the year of today's date in German civil time.
    TschechienValidator();
    // Reads the year from `aktuellesJahr`, e.g. a fixed year in tests.
    explicit TschechienValidator(JahresQuelle aktuellesJahr);

    bool check(const std::string& nummer) const override;
    std::string countryCode() const override { return "CZ"; }

private:
    JahresQuelle aktuellesJahr;
};

} // namespace ravlinrules_52_0
