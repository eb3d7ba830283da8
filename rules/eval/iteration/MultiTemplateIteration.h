// Walks several templates under one outer iteration: for each combination of the outer template's layers,
// the instances of every listed template with its leading layers fixed to that combination, template after
// template.
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/InstanceIterator.h"
#include "rules/eval/iteration/IterationRanges.h"
#include "rules/eval/iteration/LayerIteration.h"
#include "rules/eval/iteration/TemplateIteration.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ravlinrules_52_0 {

class IterationState;
class RtDataStore;
class TemplateDefinition;

class MultiTemplateIteration {
public:
    // `state` must outlive the iteration. std::out_of_range when a listed template has fewer layers than the
    // outer one.
    MultiTemplateIteration(const TemplateDefinition& outer, const std::vector<TemplateDefinition>& definitions,
                           const IterationState& state);
    MultiTemplateIteration(const MultiTemplateIteration&) = delete;
    MultiTemplateIteration& operator=(const MultiTemplateIteration&) = delete;
    MultiTemplateIteration(MultiTemplateIteration&&) noexcept = default;
    MultiTemplateIteration& operator=(MultiTemplateIteration&&) noexcept = default;

    // The number of outer combinations: each one is a row that a count over groups may find filled.
    std::int64_t expectedCount() const { return ranges->combinations(); }
    // Clips the outer layers to the store's maxima and the listed templates' own layers as limitLayers does,
    // switches pruning on where it pays and starts over.
    void limit(RtDataStore& store);
    // The next instance; past the end an empty identifier (no name, no indices, USB -2).
    RtInternalIdentifier nextIdentifier();
    // Leaves the rest of the current outer combination out: the next identifier comes from the next one.
    void skipToNextOuter() { currentTemplate = iterators.size(); }

private:
    void startOuter();
    void restart(const std::vector<std::int32_t>& outerIndices);

    std::unique_ptr<IterationRanges> ranges;
    std::unique_ptr<LayerIteration> outer;
    std::vector<TemplateIteration> templates;
    std::vector<InstanceIterator> iterators;
    std::size_t currentTemplate = 0;
    bool hasCurrent = true;
};

} // namespace ravlinrules_52_0
