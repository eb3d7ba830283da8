// Per layer (position 0 the USB layer) the range of indices an iteration visits, with what the walk needs
// besides: the group layer (the first layer given as -6, walked over index-field values instead of indices),
// where those values come from, the instance-prefix index for pruning, and the filter.
#pragma once

#include "rules/eval/iteration/TemplateLayers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class InstancePrefixIndex;
class IterationFilter;
class IterationState;
class RtDataStore;
class RtInternalIdentifier;
class TemplateDefinition;

// Pruning pays off only above this many combinations.
constexpr std::int64_t kPruningThreshold = 100;

class IterationRanges {
public:
    using Indices = std::vector<std::int32_t>;

    // std::invalid_argument when starts and ends differ in length. Nothing given is -1 (the group position),
    // empty or null; pointers are not owned.
    IterationRanges(const Indices& starts, Indices ends);
    IterationRanges(const Indices& starts, Indices ends, InstancePrefixIndex* prefixIndex, std::int32_t groupPosition);
    IterationRanges(const Indices& starts, Indices ends, InstancePrefixIndex* prefixIndex,
                    std::vector<std::string> indexFields, const RtDataStore* store);
    IterationRanges(const Indices& starts, Indices ends, std::vector<std::string> indexFields, const RtDataStore* store);
    IterationRanges(const Indices& starts, Indices ends, IterationFilter* filter, const IterationState* parentState);

    std::size_t size() const { return starts.size(); }
    // The product of end - start + 1 over the layers (1 for none); a layer whose end lies below its start
    // counts 0, and the product stops growing at the largest 64-bit value.
    std::int64_t combinations() const;

    // Cuts a range (start < end) whose end lies beyond `maximum` down to `maximum`, never below its start;
    // true when it cut. Fixed and empty layers stay. std::out_of_range outside the layers.
    bool limitLayer(std::size_t position, std::int32_t maximum);
    // Start and end become `value`; std::out_of_range outside the layers.
    void fixLayer(std::size_t position, std::int32_t value);
    // Fixes layer i + 1 to each value at position i; a 0 leaves the layer alone. False, and the layers from
    // there on untouched, when a value lies outside its layer's range or beyond the last layer.
    bool fixLayers(const Indices& indices);
    // Switches pruning on with `index` when the non-empty layers give more than kPruningThreshold combinations.
    void enablePruning(InstancePrefixIndex* index);
    void setTemplateName(std::string value) { templateName = std::move(value); }

    const Indices& getStarts() const { return starts; }
    const Indices& getEnds() const { return ends; }
    std::int32_t getGroupPosition() const { return groupPosition; }
    // The first layer given as -6; -1 when there is none.
    std::int32_t getGroupLayer() const { return groupLayer; }
    const std::vector<std::string>& getIndexFields() const { return indexFields; }
    const RtDataStore* getStore() const { return store; }
    // Null unless pruning is on.
    InstancePrefixIndex* getPrefixIndex() const { return prefixIndex; }
    // When not empty, the only value of the group layer.
    const std::string& getTemplateName() const { return templateName; }
    IterationFilter* getFilter() const { return filter; }
    const IterationState* getParentState() const { return parentState; }

private:
    Indices starts;
    Indices ends;
    std::int32_t groupPosition = -1;
    std::int32_t groupLayer = -1;
    std::vector<std::string> indexFields;
    const RtDataStore* store = nullptr;
    InstancePrefixIndex* prefixIndex = nullptr;
    std::string templateName;
    IterationFilter* filter = nullptr;
    const IterationState* parentState = nullptr;
};

// The ranges of `specs` resolved against the state's indices (see resolveLayerSpecs), with the filter, the
// state as parent state and the state's template name.
IterationRanges rangesFor(const std::vector<LayerSpec>& specs, IterationFilter* filter, const IterationState& state);
// The ranges of all layers of the definition, with its filter, against iterationStateFor(state,
// useParentState).
IterationRanges rangesFor(const TemplateDefinition& definition, const IterationState& state);
// Every layer of the identifier fixed to its value (a -1 resolved against the state); no filter.
IterationRanges rangesFor(const RtInternalIdentifier& identifier, const IterationState& state);

} // namespace ravlinrules_52_0
