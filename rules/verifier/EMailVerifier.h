// The predefined type "EMail": an address of the fixed syntax whose last domain label is a top-level domain of
// the embedded list, compared without regard to case.
//   valid:   "hanna.quirlbach@ostwerk.example.COM", "postmeister@com"
//   invalid: "hanna@ostwerk.zzqx" (unknown top-level domain), "hanna@-ostwerk.com", "a@b@ostwerk.com"
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class EMailVerifier : public IFeldtypVordefiniert {
public:
    // 0, or 501 (malformed address or unknown top-level domain). The tax-office data is not used and may be
    // null.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ravlinrules_52_0
