/*
 * Walks all index combinations of the ranges depth first, with the last layer changing fastest.
 * The walk stays one step ahead: the constructor finds the first accepted combination, and next()
 * hands out the stored one and searches for its successor. The recursion goes through advance(),
 * which sends the group layer to a list of values and the other layers to their index range, while
 * `current` and `currentValue` hold the position between calls.
 */
#include "rules/eval/iteration/LayerIteration.h"

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/iteration/IterationFilter.h"
#include "rules/eval/iteration/IterationRanges.h"
#include "rules/eval/store/InstancePrefixIndex.h"
#include "rules/eval/store/RtDataStore.h"

#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

LayerIteration::LayerIteration(const IterationRanges& ranges) : ranges(&ranges), current(ranges.getStarts())
{
    // A layer that is empty whatever the others hold leaves no combination; found only by descending, it
    // would cost every combination of the layers above it.
    hasCurrent = !anyLayerAlwaysEmpty() && advance(0, true);
}

IterationState LayerIteration::next()
{
    if (!hasCurrent) {
        throw std::runtime_error("NoSuchElement");
    }
    // Copied before advance() overwrites the position; the state handed out carries no parent,
    // unlike the one the filter sees.
    IterationState state(current, currentValue);
    hasCurrent = advance(0, false);
    return state;
}

// When nothing is visited, the caller still gets a state: the starts, with 1 in the group layer
// and an empty group value. That fallback does not pass through the filter.
IterationState LayerIteration::first(const IterationRanges& ranges)
{
    LayerIteration iteration(ranges);
    if (iteration.hasNext()) {
        return iteration.next();
    }
    std::vector<std::int32_t> starts = ranges.getStarts();
    if (ranges.getGroupLayer() >= 0) {
        starts[static_cast<std::size_t>(ranges.getGroupLayer())] = 1;
    }
    return IterationState(std::move(starts), std::string());
}

bool LayerIteration::anyLayerAlwaysEmpty() const
{
    for (std::size_t layer = 0; layer < ranges->size(); ++layer) {
        // The values of a group layer can depend on the indices, so it counts as empty here only
        // when there is neither a template name nor a store to supply them.
        const bool empty = static_cast<std::int32_t>(layer) == ranges->getGroupLayer()
                               ? ranges->getTemplateName().empty() && ranges->getStore() == nullptr
                               : ranges->getStarts()[layer] > ranges->getEnds()[layer];
        if (empty) {
            return true;
        }
    }
    return false;
}

// `fresh` starts this layer anew; otherwise the walk moves on from the current position, deepest
// layer first. With two layers of 1 to 2, after (1, 2) layer 1 is used up, so layer 0 steps to 2
// and layer 1 restarts, giving (2, 1).
bool LayerIteration::advance(std::size_t layer, bool fresh)
{
    if (layer == ranges->size()) {
        // Reached only fresh, but for ranges without layers: their one combination is not given twice.
        return fresh && accepted();
    }
    if (!fresh && layer + 1 < ranges->size() && advance(layer + 1, false)) {
        return true;
    }
    if (static_cast<std::int32_t>(layer) == ranges->getGroupLayer()) {
        return advanceValues(layer, fresh);
    }
    return advanceIndices(layer, fresh);
}

bool LayerIteration::advanceIndices(std::size_t layer, bool fresh)
{
    // The 64-bit counter lets a range end at the largest 32-bit index without overflowing on the
    // last step.
    const std::int64_t from = fresh ? std::int64_t{ranges->getStarts()[layer]} : std::int64_t{current[layer]} + 1;
    for (std::int64_t index = from; index <= ranges->getEnds()[layer]; ++index) {
        current[layer] = static_cast<std::int32_t>(index);
        if ((fresh || prefixStored(layer)) && advance(layer + 1, true)) {
            return true;
        }
    }
    return false;
}

bool LayerIteration::advanceValues(std::size_t layer, bool fresh)
{
    // Loaded again on each fresh entry, because the indices above may have changed; one list is
    // enough, as there is only one group layer.
    if (fresh) {
        values = loadValues();
        currentValue.clear();
    }
    for (std::size_t position = fresh ? 0 : valuePosition + 1; position < values.size(); ++position) {
        valuePosition = position;
        currentValue = values[position];
        if (advance(layer + 1, true)) {
            return true;
        }
    }
    return false;
}

// A template name takes precedence: the store is then not asked, and the layer has exactly that
// one value.
std::vector<std::string> LayerIteration::loadValues() const
{
    if (!ranges->getTemplateName().empty()) {
        return {ranges->getTemplateName()};
    }
    if (ranges->getStore() == nullptr) {
        return {};
    }
    return ranges->getStore()->werteDerIndexfelder(ranges->getIndexFields(), current);
}

bool LayerIteration::accepted() const
{
    IterationFilter* filter = ranges->getFilter();
    if (filter == nullptr) {
        return true;
    }
    // The state lives only for this call, so a filter must not keep the pointer.
    const IterationState state(current, currentValue, ranges->getParentState());
    return filter->accept(&state);
}

bool LayerIteration::prefixStored(std::size_t layer) const
{
    InstancePrefixIndex* index = ranges->getPrefixIndex();
    if (index == nullptr) {
        return true;
    }
    std::vector<std::int32_t> prefix(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(layer) + 1);
    const std::int32_t groupLayer = ranges->getGroupLayer();
    if (groupLayer < 0) {
        return index->enthaelt(std::move(prefix), ranges->getGroupPosition());
    }
    if (static_cast<std::size_t>(groupLayer) <= layer) {
        // The prefix index is asked about the group as a whole, not about one value. With group
        // layer 1 and layer 2, {1, -6, 3} becomes {1, WholeGroup, 3} and the group position passed
        // is 0, since positions leave out the USB layer.
        prefix[static_cast<std::size_t>(groupLayer)] = IndexCode::WholeGroup;
    }
    return index->enthaelt(std::move(prefix), groupLayer - 1);
}

} // namespace ravlinrules_52_0
