// The exception that rule code raises through the runtime for a failed validation of its own; it carries the
// rule set's "Anwendung", "AppVersion" and "Datenart" like every RavlinRulesException.
#pragma once

#include <string>

#include "rules/RavlinRulesException.h"

namespace ravlinrules_52_0 {

class IMetaDataValidierung;

class ValidatorException : public RavlinRulesException {
public:
    using RavlinRulesException::RavlinRulesException;
};

// Throws a ValidatorException with the message and the rule set's "Anwendung", "AppVersion" (empty when the rule
// set has none) and "Datenart".
[[noreturn]] void throwValidatorException(const std::string& meldung, const IMetaDataValidierung& metadaten);

} // namespace ravlinrules_52_0
