// The layers of a template, and functions over sequences of them (position 0 the USB layer, position i + 1 the
// repetition layer i), as the iterations use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace ravlinrules_52_0 {

// The description of one layer of a template: a fixed index (start == end), a range (start < end) or an
// index code written as start == end == code (-1 the current index, -2 none, -4 the whole group, -6 the
// group of the current template).
struct LayerSpec {
    std::int32_t start;
    std::int32_t end;

    bool isRange() const { return start != end; }

    bool operator==(const LayerSpec& other) const { return start == other.start && end == other.end; }
    bool operator!=(const LayerSpec& other) const { return !(*this == other); }
    // Start first, then end.
    bool operator<(const LayerSpec& other) const
    {
        return std::tie(start, end) < std::tie(other.start, other.end);
    }
};

using LayerSpecList = std::vector<LayerSpec>;
using IndexList = std::vector<std::int32_t>;

// The state's index for a -1 at `position`; std::invalid_argument "given iteration state is insufficient to
// resolve all iterations in given layer spec" when the state has none there.
std::int32_t currentIndexAt(const IndexList& stateIndices, std::size_t position);

// Every spec given as the current index (-1) becomes (i, i), i the state's index at the same position
// (std::invalid_argument as above when there is none); the others are copied.
LayerSpecList resolveLayerSpecs(const LayerSpecList& specs, const IndexList& stateIndices);

// The starts and the ends.
std::pair<IndexList, IndexList> splitLayerSpecs(const LayerSpecList& specs);

// Starts and ends paired position by position; std::invalid_argument when their lengths differ.
LayerSpecList startEndIndicesToLayerSpecs(const IndexList& starts, const IndexList& ends);

} // namespace ravlinrules_52_0
