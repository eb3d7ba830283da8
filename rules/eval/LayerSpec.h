// The description of one layer of a template: a fixed index (start == end), a range (start < end) or an
// index code written as start == end == code (-1 the current index, -2 none, -4 the whole group, -6 the
// group of the current template).
#pragma once

#include <cstdint>
#include <tuple>

namespace ravlinrules_52_0 {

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

} // namespace ravlinrules_52_0
