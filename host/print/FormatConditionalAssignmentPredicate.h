// Base of a condition: a class that the template names on an alternative; the print engine
// takes the first alternative whose condition holds. Parameters come from the template.
#pragma once

#include "host/print/BaseObject.h"
#include "host/print/FormatState.h"
#include "host/print/Print2Api.h"

#include <map>
#include <string>

namespace tovi::print2 {

class TOVI_PRINT2_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string>;

    ~FormatConditionalAssignmentPredicate() override;

    // True when the condition holds; `argument` is the alternative's name.
    virtual bool evaluate(FormatState& state, const std::string& argument) = 0;

    // The parameter's value; the empty text when it is not given.
    virtual std::string getParameter(const std::string& name) const;
    virtual void setParameters(const Parameters& parameters);

private:
    Parameters parameters;
};

} // namespace tovi::print2
