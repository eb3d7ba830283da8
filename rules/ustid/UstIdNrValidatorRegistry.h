// The national VAT-number validators by country code ("AT", "EL" for Greece, "XI" for Northern Ireland, ...),
// built together on first use and read-only afterwards, so threads may share them.
//
//   UstIdNrValidatorRegistry::instance().getValidator("DE")->check("136695976") == true
//   UstIdNrValidatorRegistry::instance().getValidator("CH")                     == nullptr
#pragma once

#include <map>
#include <memory>
#include <string>

#include "rules/ustid/IUstIdNrValidator.h"

namespace ravlinrules_52_0 {

class UstIdNrValidatorRegistry {
public:
    static const UstIdNrValidatorRegistry& instance();

    UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;

    // The validator of the exact (upper-case) code; null for a code without one ("GR", "CH", "de").
    const IUstIdNrValidator* getValidator(const std::string& countryCode) const;
    // A German validator that, unlike the one of "DE", admits a leading zero (business identification numbers).
    const IUstIdNrValidator& getDeutschlandValidatorMitFuehrenderNull() const;

private:
    UstIdNrValidatorRegistry();

    std::map<std::string, std::unique_ptr<const IUstIdNrValidator>> validatoren;
    std::unique_ptr<const IUstIdNrValidator> deutschlandMitFuehrenderNull;
};

} // namespace ravlinrules_52_0
