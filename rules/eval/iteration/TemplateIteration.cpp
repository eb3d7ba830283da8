#include "rules/eval/iteration/TemplateIteration.h"

#include "rules/eval/iteration/InstanceIterator.h"
#include "rules/eval/iteration/LayerIteration.h"
#include "rules/eval/iteration/TemplateDefinition.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/store/RtDataStore.h"

namespace ravlinrules_52_0 {

namespace {

const IterationState& noState()
{
    static const IterationState empty;
    return empty;
}

SemanticIndexTemplate parentOf(const TemplateDefinition& definition)
{
    return definition.getParentTemplate() != nullptr ? *definition.getParentTemplate() : SemanticIndexTemplate();
}

} // namespace

TemplateIteration::TemplateIteration(const TemplateDefinition& definition, const IterationState& state)
    : name(definition.getName()),
      ranges(std::make_unique<IterationRanges>(rangesFor(definition, state))),
      relative(definition.isRelative()),
      parentTemplate(parentOf(definition)),
      spalte(definition.getSpalte()),
      state(state),
      useParentState(definition.getUseParentState())
{
}

TemplateIteration::TemplateIteration(const TemplateDefinition& definition) : TemplateIteration(definition, noState())
{
}

TemplateIteration::TemplateIteration(const RtInternalIdentifier& identifier, const IterationState& state)
    : name(identifier.getName()),
      ranges(std::make_unique<IterationRanges>(rangesFor(identifier, state))),
      relative(!isAbsolute(identifier)),
      parentTemplate(SemanticIndexTemplate::fromSpec(identifier.getSemanticIndexSpec())),
      spalte(identifier.getSpalte()),
      state(state),
      useParentState(false)
{
}

TemplateIteration::TemplateIteration(const TemplateIteration& other)
    : name(other.name),
      ranges(std::make_unique<IterationRanges>(*other.ranges)),
      relative(other.relative),
      parentTemplate(other.parentTemplate),
      spalte(other.spalte),
      state(other.state),
      useParentState(other.useParentState)
{
}

TemplateIteration& TemplateIteration::operator=(const TemplateIteration& other)
{
    TemplateIteration copy(other);
    return *this = std::move(copy);
}

TemplateIteration::~TemplateIteration() = default;

bool TemplateIteration::isRange(std::size_t position) const
{
    return position < layerCount() && ranges->getStarts()[position] < ranges->getEnds()[position];
}

bool TemplateIteration::limitUsbLayer(const RtDataStore& store)
{
    return layerCount() > 0 && limitLayer(0, store.maximumFuerEbene(0));
}

bool TemplateIteration::limitLastLayer(const RtDataStore& store)
{
    return layerCount() > 0 && limitLayer(layerCount() - 1, store.getHoechsterLetzterIndex());
}

bool TemplateIteration::limitLayers(const RtDataStore& store, std::size_t from)
{
    bool cut = relative && limitLastLayer(store);
    const std::size_t end = relative && layerCount() > 0 ? layerCount() - 1 : layerCount();
    for (std::size_t layer = from; layer < end; ++layer) {
        cut = limitLayer(layer, store.maximumFuerEbene(static_cast<int>(layer))) || cut;
    }
    return cut;
}

void TemplateIteration::enablePruning(RtDataStore& store)
{
    ranges->enablePruning(&store.getPraefixIndex());
}

InstanceIterator TemplateIteration::instances() const
{
    return InstanceIterator(*this);
}

RtInternalIdentifier TemplateIteration::firstIdentifier() const
{
    return identifierAt(LayerIteration::first(*ranges));
}

RtInternalIdentifier TemplateIteration::identifierAt(const IterationState& combination) const
{
    const SemanticIndexSpec spec = parentTemplate.specFor(iterationStateFor(state, useParentState));
    return identifierFor(name, combination, spalte, spec);
}

} // namespace ravlinrules_52_0
