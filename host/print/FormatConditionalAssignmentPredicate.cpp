/*
 * Holds the parameters of a condition and looks them up by name.
 */
#include "host/print/FormatConditionalAssignmentPredicate.h"

namespace tovi::print2 {

FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

std::string FormatConditionalAssignmentPredicate::getParameter(const std::string& name) const
{
    const auto found = parameters.find(name);
    // A missing parameter and one set to the empty text look the same to the caller.
    return found == parameters.end() ? std::string() : found->second;
}

void FormatConditionalAssignmentPredicate::setParameters(const Parameters& replacement)
{
    parameters = replacement;
}

} // namespace tovi::print2
