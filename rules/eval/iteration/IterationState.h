// One point of an iteration over repeated groups: one index per layer (position 0 is the USB layer,
// position i + 1 the repetition layer i), the value of the current group and the enclosing iteration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IterationState {
public:
    using Indices = std::vector<std::int32_t>;

    IterationState() = default;
    IterationState(Indices indices, std::string templateName);
    // `parent` is not owned and may be null.
    IterationState(Indices indices, std::string templateName, const IterationState* parent);
    IterationState(const IterationState& other) = default;
    IterationState& operator=(const IterationState& other) = default;
    virtual ~IterationState() = default;

    // std::out_of_range outside the layers.
    std::int32_t getIndex(std::size_t position) const;
    const Indices& getIndices() const { return indices; }
    // std::out_of_range for a state without indices.
    std::int32_t getLastIndex() const;
    const IterationState* getParent() const { return parent; }
    const std::string& getTemplateName() const { return templateName; }
    // No indices and no template name.
    bool isEmpty() const { return indices.empty() && templateName.empty(); }

    void swap(IterationState& other) noexcept;

private:
    Indices indices;
    std::string templateName;
    const IterationState* parent = nullptr;
};

inline void swap(IterationState& a, IterationState& b) noexcept { a.swap(b); }

// The enclosing state, for templates resolved against the enclosing iteration; std::invalid_argument when
// `state` has none.
const IterationState& requireParent(const IterationState& state);

// The state an iteration over a template runs against: with `useParentState` the parent of a state that is
// not empty (std::invalid_argument when it has none), otherwise the state itself.
const IterationState& iterationStateFor(const IterationState& state, bool useParentState);

} // namespace ravlinrules_52_0
