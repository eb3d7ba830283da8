// The national check of the number part of a VAT identification number (the part after the two-letter
// country prefix). One implementation per country; the registry hands them out by country code.
#pragma once

#include <string>

namespace ravlinrules_52_0 {

class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    // Whether the number part, without its country prefix, follows the country's rule. Never throws.
    virtual bool check(const std::string& nummer) const = 0;
    // The two-letter code this validator answers, e.g. "AT".
    virtual std::string countryCode() const = 0;
};

} // namespace ravlinrules_52_0
