/*
 * Fills either a single identifier or an iteration with its iterator, chosen once in the
 * constructor by whether the template repeats. hasNext and next then read whichever was filled.
 */
#include "rules/eval/controller/TemplateWalk.h"

#include "rules/eval/controller/RuntimeController.h"
#include "rules/eval/iteration/TemplateDefinition.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/store/RtDataStore.h"

#include <stdexcept>

namespace ravlinrules_52_0 {

TemplateWalk::TemplateWalk(RuntimeController& controller, const TemplateDefinition& definition,
                           const IterationState& state, Clip clip)
    : indeterminate(definition.getFilter() != nullptr)
{
    if (!definition.isRepeatable()) {
        einzeln = resolve(definition, state);
        return;
    }
    iteration = std::make_unique<TemplateIteration>(definition, state);
    // Read before any clipping, so the count stays that of the unclipped iteration.
    expected = iteration->expectedCount();
    if (clip != Clip::None) {
        cut = controller.limitToStore(*iteration, definition);
    }
    if (clip == Clip::StoreAndPruning) {
        iteration->enablePruning(*controller.getStore());
    }
    // Comes last, so the iterator is built after limitToStore and enablePruning have run on the
    // iteration.
    instanzen.emplace(*iteration);
}

bool TemplateWalk::hasNext() const
{
    return iteration ? instanzen->hasNext() : einzeln.has_value();
}

RtInternalIdentifier TemplateWalk::next()
{
    if (iteration) {
        return instanzen->next();
    }
    if (!einzeln) {
        throw std::runtime_error("NoSuchElement");
    }
    // Emptying the optional ends a single walk after one identifier; a further call throws.
    RtInternalIdentifier identifier = std::move(*einzeln);
    einzeln.reset();
    return identifier;
}

} // namespace ravlinrules_52_0
