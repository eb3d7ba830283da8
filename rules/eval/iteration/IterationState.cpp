/*
 * Gives checked access to one point of an iteration and picks the state a template is resolved
 * against. States link to their enclosing iteration by a plain pointer, so a parent must live as
 * long as its child is asked for it.
 */
#include "rules/eval/iteration/IterationState.h"

#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

IterationState::IterationState(Indices indices, std::string templateName)
    : indices(std::move(indices)), templateName(std::move(templateName))
{
}

IterationState::IterationState(Indices indices, std::string templateName, const IterationState* parent)
    : indices(std::move(indices)), templateName(std::move(templateName)), parent(parent)
{
}

std::int32_t IterationState::getIndex(std::size_t position) const
{
    if (position >= indices.size()) {
        throw std::out_of_range("Iteration state has no layer " + std::to_string(position));
    }
    return indices[position];
}

std::int32_t IterationState::getLastIndex() const
{
    // Calling back() on an empty vector is undefined, so the empty case has to throw first.
    if (indices.empty()) {
        throw std::out_of_range("Iteration state has no layers");
    }
    return indices.back();
}

void IterationState::swap(IterationState& other) noexcept
{
    indices.swap(other.indices);
    templateName.swap(other.templateName);
    std::swap(parent, other.parent);
}

const IterationState& requireParent(const IterationState& state)
{
    if (state.getParent() == nullptr) {
        throw std::invalid_argument("the template is resolved against the enclosing iteration, but there is none");
    }
    return *state.getParent();
}

// An empty state is returned as it is even with `useParentState`, so a template at the outermost
// level needs no parent. The result refers to the argument or its parent and is no copy.
const IterationState& iterationStateFor(const IterationState& state, bool useParentState)
{
    return useParentState && !state.isEmpty() ? requireParent(state) : state;
}

} // namespace ravlinrules_52_0
