/*
 * Replaces the current-index code in a template's layers by the indices of an iteration state, and
 * converts layers to and from parallel lists of starts and ends. Position i stands for the same
 * layer in each list, so the functions neither drop nor reorder elements. They build new lists and
 * leave their arguments unchanged.
 */
#include "rules/eval/iteration/TemplateLayers.h"

#include "rules/eval/identifiers/IndexCodes.h"

#include <stdexcept>

namespace ravlinrules_52_0 {

std::int32_t currentIndexAt(const IndexList& stateIndices, std::size_t position)
{
    if (position >= stateIndices.size()) {
        throw std::invalid_argument("given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    return stateIndices[position];
}

LayerSpecList resolveLayerSpecs(const LayerSpecList& specs, const IndexList& stateIndices)
{
    LayerSpecList resolved;
    resolved.reserve(specs.size());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Comparing the start is enough, since a code is written into both start and end. With
        // state {7, 3}, the layers (-1, -1), (2, 5) become (7, 7), (2, 5); other codes such as -6
        // pass through.
        if (specs[i].start == IndexCode::Current) {
            const std::int32_t index = currentIndexAt(stateIndices, i);
            resolved.push_back({index, index});
        } else {
            resolved.push_back(specs[i]);
        }
    }
    return resolved;
}

std::pair<IndexList, IndexList> splitLayerSpecs(const LayerSpecList& specs)
{
    std::pair<IndexList, IndexList> startsAndEnds;
    startsAndEnds.first.reserve(specs.size());
    startsAndEnds.second.reserve(specs.size());
    for (const LayerSpec& spec : specs) {
        startsAndEnds.first.push_back(spec.start);
        startsAndEnds.second.push_back(spec.end);
    }
    return startsAndEnds;
}

LayerSpecList startEndIndicesToLayerSpecs(const IndexList& starts, const IndexList& ends)
{
    if (starts.size() != ends.size()) {
        throw std::invalid_argument("Internal error: the method startEndIndicesToLayerSpecs() must not be called "
                                    "with indices with different sizes!");
    }
    LayerSpecList specs;
    specs.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        specs.push_back({starts[i], ends[i]});
    }
    return specs;
}

} // namespace ravlinrules_52_0
