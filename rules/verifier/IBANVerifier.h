// The predefined type "IBAN": an IBAN of one of the countries of IBAN_LAENDERFORMATE, in that country's format
// and with correct check digits.
//   valid:   "DE31123456780004711815"
//   invalid: "DE32123456780004711815" (check digits, 604), "de31123456780004711815" (country, 602)
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class IBANVerifier : public IFeldtypVordefiniert {
public:
    // 0, or 601 (not shaped like an IBAN), 602 (country not listed; a lower-case code is never listed),
    // 603 (not the country's format, or a German account number of zeros), 604 (check digits wrong).
    // The tax-office data is not used and may be null.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
