// Walks the index combinations of IterationRanges in odometer order: the last layer changes fastest. The
// group layer runs over the index-field values of its group (or the ranges' template name alone) instead of
// indices. With pruning on, an index that a layer moves on to is skipped when no stored instance lies under
// the prefix up to it; a layer entered afresh takes all its values without that test.
//
//   ranges (1, 2) and (1, 3): [1, 1], [1, 2], [1, 3], [2, 1], [2, 2], [2, 3]
#pragma once

#include "rules/eval/iteration/IterationState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IterationRanges;

class LayerIteration {
public:
    // `ranges` is not owned and must outlive the iteration.
    explicit LayerIteration(const IterationRanges& ranges);

    bool hasNext() const { return hasCurrent; }
    // The current combination (its indices, the group value, no parent); moves on. std::runtime_error
    // "NoSuchElement" past the end.
    IterationState next();

    // The first combination of the ranges; without any, the starts with the group layer set to 1.
    static IterationState first(const IterationRanges& ranges);

private:
    bool anyLayerAlwaysEmpty() const;
    bool advance(std::size_t layer, bool fresh);
    bool advanceIndices(std::size_t layer, bool fresh);
    bool advanceValues(std::size_t layer, bool fresh);
    bool accepted() const;
    bool prefixStored(std::size_t layer) const;
    std::vector<std::string> loadValues() const;

    const IterationRanges* ranges;
    bool hasCurrent = false;
    // The group layer's values and the position of the current one among them (kept as a position, so that
    // an empty value cannot be mistaken for no value).
    std::vector<std::string> values;
    std::size_t valuePosition = 0;
    std::vector<std::int32_t> current;
    std::string currentValue;
};

} // namespace ravlinrules_52_0
