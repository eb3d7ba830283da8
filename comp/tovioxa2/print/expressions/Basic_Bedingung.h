// Base of the plug-in's print conditions: a predicate of the host's print framework whose
// evaluate stays abstract. Neither condition of this plug-in uses parameters.
#pragma once

#include "host/print/FormatConditionalAssignmentPredicate.h"

namespace tovi::print2 {

class Basic_Bedingung : public FormatConditionalAssignmentPredicate {
public:
    ~Basic_Bedingung() override;
};

} // namespace tovi::print2
