// The exception that rule code raises through the runtime for a failed validation of its own; it carries the
// rule set's "Anwendung", "AppVersion" and "Datenart" like every RavlinRulesException.
#pragma once

#include "rules/RavlinRulesException.h"

namespace ravlinrules_52_0 {

class ValidatorException : public RavlinRulesException {
public:
    using RavlinRulesException::RavlinRulesException;
};

} // namespace ravlinrules_52_0
