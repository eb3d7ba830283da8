// The instances one template names, as the runtime controller's tests walk them: a single template its one
// identifier resolved against the state, a repeating one the instances of its iteration, clipped to the data
// store and pruned when asked.
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/InstanceIterator.h"
#include "rules/eval/iteration/TemplateIteration.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ravlinrules_52_0 {

class IterationState;
class RuntimeController;
class TemplateDefinition;

class TemplateWalk {
public:
    enum class Clip { None, Store, StoreAndPruning };

    // `definition` and `state` must outlive the walk.
    TemplateWalk(RuntimeController& controller, const TemplateDefinition& definition, const IterationState& state,
                 Clip clip);

    bool hasNext() const;
    RtInternalIdentifier next();

    bool isRepeating() const { return iteration != nullptr; }
    // The template has a filter: its iteration may leave instances out.
    bool isIndeterminate() const { return indeterminate; }
    // Clipping cut a range.
    bool wasCut() const { return cut; }
    // The instances the template names before clipping: 1 for a single template.
    std::int64_t expectedCount() const { return expected; }

private:
    std::unique_ptr<TemplateIteration> iteration;
    std::optional<InstanceIterator> instanzen;
    std::optional<RtInternalIdentifier> einzeln;
    bool indeterminate;
    bool cut = false;
    std::int64_t expected = 1;
};

} // namespace ravlinrules_52_0
