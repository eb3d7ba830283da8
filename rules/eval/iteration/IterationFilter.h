// Decides whether an index combination takes part in an iteration over a template.
#pragma once

namespace ravlinrules_52_0 {

class IterationState;

class IterationFilter {
public:
    virtual ~IterationFilter() = default;
    // The combination (its indices, its group value and the state the iteration was resolved against as
    // parent) is visited when this returns true.
    virtual bool accept(const IterationState* state) = 0;
};

} // namespace ravlinrules_52_0
