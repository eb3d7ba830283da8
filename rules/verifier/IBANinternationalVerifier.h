// The predefined type "IBANinternational": an IBAN with an upper-case country code and correct check digits,
// in its country's format when the country is listed in IbanLaenderformateInternational.h. A country listed
// in neither table passes on its check digits alone.
//   valid:   "DE31123456780004711815", "ZZ40ZORB4711"
//   invalid: "DE44123456780000000000" (German account of zeros, 2002), "de31123456780004711815" (2001)
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class IBANinternationalVerifier : public IFeldtypVordefiniert {
public:
    // 0, or 2001 (not shaped like an IBAN with an upper-case country code), 2002 (not the format of a listed
    // country, or a German account number of zeros), 2003 (check digits wrong).
    // The tax-office data is not used and may be null.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
