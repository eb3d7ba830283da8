// The field instances one template denotes: its layers as ranges, clipped to what the data store holds, walked
// combination by combination. Relative templates (named by a field's unique name, or built with the relative
// flag) have their last layer, the row, clipped by the store's highest last index over all fields; absolute ones
// (named by a path) every layer by the store's layer maxima, which count no field's rows: their rows clip to 1.
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/IterationRanges.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ravlinrules_52_0 {

class InstanceIterator;
class RtDataStore;
class TemplateDefinition;

class TemplateIteration {
public:
    // `state` must outlive the iteration: the ranges refer to it (or to its parent) for the filter.
    TemplateIteration(const TemplateDefinition& definition, const IterationState& state);
    explicit TemplateIteration(const TemplateDefinition& definition);
    // Relative when the identifier's name does not begin with '/'; the parent template comes from its spec.
    TemplateIteration(const RtInternalIdentifier& identifier, const IterationState& state);
    TemplateIteration(const TemplateIteration& other);
    TemplateIteration(TemplateIteration&& other) noexcept = default;
    TemplateIteration& operator=(const TemplateIteration& other);
    TemplateIteration& operator=(TemplateIteration&& other) noexcept = default;
    ~TemplateIteration();

    std::int64_t expectedCount() const { return ranges->combinations(); }
    std::size_t layerCount() const { return ranges->size(); }
    bool isRelative() const { return relative; }
    // The layer exists and is a range (start < end).
    bool isRange(std::size_t position) const;
    bool firstLayerIsRange() const { return isRange(0); }

    // Each is true when it cut a range.
    // Layer 0 to the store's highest USB.
    bool limitUsbLayer(const RtDataStore& store);
    // The last layer to the store's highest last index.
    bool limitLastLayer(const RtDataStore& store);
    // From layer `from` on to the store's maxima: all layers of an absolute template; the last layer of a
    // relative one by the highest last index instead.
    bool limitLayers(const RtDataStore& store, std::size_t from);
    bool limitLayer(std::size_t position, std::int32_t maximum) { return ranges->limitLayer(position, maximum); }
    void fixLayer(std::size_t position, std::int32_t value) { ranges->fixLayer(position, value); }
    void enablePruning(RtDataStore& store);

    InstanceIterator instances() const;
    // The identifier of the first combination (of the starts when there is none).
    RtInternalIdentifier firstIdentifier() const;
    // The identifier of one combination of this iteration, with the index spec its parent template gives.
    RtInternalIdentifier identifierAt(const IterationState& combination) const;

    const IterationRanges& getRanges() const { return *ranges; }

private:
    std::string name;
    std::unique_ptr<IterationRanges> ranges;
    bool relative;
    SemanticIndexTemplate parentTemplate;
    std::string spalte;
    IterationState state;
    bool useParentState;
};

} // namespace ravlinrules_52_0
