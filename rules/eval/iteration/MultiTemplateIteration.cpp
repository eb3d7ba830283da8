#include "rules/eval/iteration/MultiTemplateIteration.h"

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/TemplateDefinition.h"
#include "rules/eval/store/RtDataStore.h"

namespace ravlinrules_52_0 {

MultiTemplateIteration::MultiTemplateIteration(const TemplateDefinition& outerDefinition,
                                               const std::vector<TemplateDefinition>& definitions,
                                               const IterationState& state)
    : ranges(std::make_unique<IterationRanges>(rangesFor(outerDefinition, state)))
{
    templates.reserve(definitions.size());
    for (const TemplateDefinition& definition : definitions) {
        templates.emplace_back(definition, state);
    }
    startOuter();
}

void MultiTemplateIteration::limit(RtDataStore& store)
{
    for (std::size_t layer = 0; layer < ranges->size(); ++layer) {
        ranges->limitLayer(layer, store.maximumFuerEbene(static_cast<int>(layer)));
    }
    ranges->enablePruning(&store.getPraefixIndex());
    for (TemplateIteration& iteration : templates) {
        iteration.limitLayers(store, ranges->size());
        iteration.enablePruning(store);
    }
    startOuter();
}

RtInternalIdentifier MultiTemplateIteration::nextIdentifier()
{
    while (hasCurrent) {
        if (currentTemplate >= iterators.size()) {
            if (!outer->hasNext()) {
                hasCurrent = false;
                break;
            }
            restart(outer->next().getIndices());
            continue;
        }
        InstanceIterator& instances = iterators[currentTemplate];
        if (instances.hasNext()) {
            return instances.next();
        }
        ++currentTemplate;
    }
    return RtInternalIdentifier(std::string(), {}, IndexCode::None);
}

void MultiTemplateIteration::startOuter()
{
    iterators.clear();
    outer = std::make_unique<LayerIteration>(*ranges);
    hasCurrent = outer->hasNext();
    if (hasCurrent) {
        restart(outer->next().getIndices());
    }
}

void MultiTemplateIteration::restart(const std::vector<std::int32_t>& outerIndices)
{
    iterators.clear();
    for (TemplateIteration& iteration : templates) {
        for (std::size_t layer = 0; layer < outerIndices.size(); ++layer) {
            iteration.fixLayer(layer, outerIndices[layer]);
        }
        iterators.push_back(iteration.instances());
    }
    currentTemplate = 0;
}

} // namespace ravlinrules_52_0
