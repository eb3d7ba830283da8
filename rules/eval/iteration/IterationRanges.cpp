/*
 * Builds and narrows the start and end index of each layer before a walk reads them. The
 * constructors delegate to the first one, which checks the lengths and finds the group layer; the
 * others only add where values, pruning or filtering come from. The rangesFor functions go from
 * layer specs and a state to finished ranges, which keep a pointer to that state.
 */
#include "rules/eval/iteration/IterationRanges.h"

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/TemplateLayers.h"
#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/TemplateDefinition.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

namespace {

// Counts in 64 bits because the difference of two 32-bit ends can overflow: 1 to 5 gives 5, 3 to 2
// gives 0.
std::int64_t layerWidth(std::int32_t start, std::int32_t end)
{
    return std::max<std::int64_t>(0, std::int64_t{end} - start + 1);
}

} // namespace

IterationRanges::IterationRanges(const Indices& starts, Indices ends) : starts(starts), ends(std::move(ends))
{
    // The parameter `ends` has been moved from by now, so the members have to be named through
    // `this`.
    if (this->starts.size() != this->ends.size()) {
        throw std::invalid_argument("Iteration ranges need one start and one end per layer");
    }
    const auto group = std::find(this->starts.begin(), this->starts.end(), IndexCode::TemplateGroup);
    if (group != this->starts.end()) {
        groupLayer = static_cast<std::int32_t>(group - this->starts.begin());
    }
}

IterationRanges::IterationRanges(const Indices& starts, Indices ends, InstancePrefixIndex* prefixIndex,
                                 std::int32_t groupPosition)
    : IterationRanges(starts, std::move(ends))
{
    this->prefixIndex = prefixIndex;
    this->groupPosition = groupPosition;
}

IterationRanges::IterationRanges(const Indices& starts, Indices ends, InstancePrefixIndex* prefixIndex,
                                 std::vector<std::string> indexFields, const RtDataStore* store)
    : IterationRanges(starts, std::move(ends), std::move(indexFields), store)
{
    this->prefixIndex = prefixIndex;
}

IterationRanges::IterationRanges(const Indices& starts, Indices ends, std::vector<std::string> indexFields,
                                 const RtDataStore* store)
    : IterationRanges(starts, std::move(ends))
{
    this->indexFields = std::move(indexFields);
    this->store = store;
}

IterationRanges::IterationRanges(const Indices& starts, Indices ends, IterationFilter* filter,
                                 const IterationState* parentState)
    : IterationRanges(starts, std::move(ends))
{
    this->filter = filter;
    this->parentState = parentState;
}

// A zero width returns at once, so an empty layer gives 0 even after the product has reached its
// limit.
std::int64_t IterationRanges::combinations() const
{
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t product = 1;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::int64_t width = layerWidth(starts[i], ends[i]);
        if (width == 0) {
            return 0;
        }
        // Dividing first tests for overflow without causing it; once at the limit, a further width
        // of 1 or more keeps the product there.
        product = product > largest / width ? largest : product * width;
    }
    return product;
}

// With a range of 3 to 8, a maximum of 5 leaves 3 to 5 and a maximum of 1 leaves 3 to 3; a maximum
// of 8 or more changes nothing and returns false.
bool IterationRanges::limitLayer(std::size_t position, std::int32_t maximum)
{
    const std::int32_t start = starts.at(position);
    std::int32_t& end = ends.at(position);
    if (start >= end || maximum >= end) {
        return false;
    }
    end = std::max(maximum, start);
    return true;
}

void IterationRanges::fixLayer(std::size_t position, std::int32_t value)
{
    starts.at(position) = value;
    ends.at(position) = value;
}

// The shift by one skips the USB layer: {0, 3} leaves layers 0 and 1 alone and fixes layer 2 to 3.
// Layers fixed before a failing value stay fixed, so after false the ranges may be partly
// narrowed.
bool IterationRanges::fixLayers(const Indices& indices)
{
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::int32_t value = indices[i];
        if (value == 0) {
            continue;
        }
        const std::size_t layer = i + 1;
        if (layer >= starts.size() || value < starts[layer] || value > ends[layer]) {
            return false;
        }
        fixLayer(layer, value);
    }
    return true;
}

// Widths of 10 and 10 give 100 and leave the prefix index as it was; 10 and 11 give 110 and set
// it.
void IterationRanges::enablePruning(InstancePrefixIndex* index)
{
    std::int64_t product = 1;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::int64_t width = layerWidth(starts[i], ends[i]);
        if (width == 0) {
            continue;
        }
        // Cannot overflow: the product is at most the threshold before each step, and a width fits
        // in 33 bits.
        product *= width;
        if (product > kPruningThreshold) {
            prefixIndex = index;
            return;
        }
    }
}

IterationRanges rangesFor(const std::vector<LayerSpec>& specs, IterationFilter* filter, const IterationState& state)
{
    const auto [starts, ends] = splitLayerSpecs(resolveLayerSpecs(specs, state.getIndices()));
    // The ranges store the address of the state, so it must outlive them and every walk over them.
    IterationRanges ranges(starts, ends, filter, &state);
    ranges.setTemplateName(state.getTemplateName());
    return ranges;
}

// With the parent state in use, it is the parent's indices, template name and address that end up
// in the ranges, so the parent must outlive them.
IterationRanges rangesFor(const TemplateDefinition& definition, const IterationState& state)
{
    return rangesFor(definition.getAllLayerSpecs(), definition.getFilter(),
                     iterationStateFor(state, definition.getUseParentState()));
}

IterationRanges rangesFor(const RtInternalIdentifier& identifier, const IterationState& state)
{
    std::vector<LayerSpec> specs;
    for (const std::int32_t layer : identifier.getLayers()) {
        // Start and end are the same, so each layer has a single index to visit.
        specs.push_back({layer, layer});
    }
    return rangesFor(specs, nullptr, state);
}

} // namespace ravlinrules_52_0
