// The rows of a repeated group found to carry the same values as another row, kept for one evaluation so that a
// rule evaluated per row compares all rows only once. Not synchronised: it belongs to one evaluation.
//
//   insertPair({1, 2}, {1, 5}); contains({1, 5}) and contains({1, 2}), but not contains({1, 3})
#pragma once

#include <cstddef>
#include <map>
#include <unordered_set>
#include <vector>

namespace ravlinrules_52_0 {

class RepetitionNotUniqueErrorCache {
public:
    using RowKey = std::vector<int>;

    virtual ~RepetitionNotUniqueErrorCache() = default;

    // Records that rows a and b carry equal values: each row's set holds both.
    void insertPair(const RowKey& a, const RowKey& b);
    // Whether the row was recorded in any pair.
    bool contains(const RowKey& row) const { return pairs.find(row) != pairs.end(); }
    // The rows recorded together with `row` (itself included); empty when it was not recorded.
    std::size_t partnerCount(const RowKey& row) const;
    // Empties the pairs and resets `filled`.
    void clear();

    // Set once all rows of the group have been compared; later rows only look up.
    bool isFilled() const { return filled; }
    void setFilled(bool value) { filled = value; }

private:
    struct RowKeyHash {
        std::size_t operator()(const RowKey& row) const;
    };

    std::map<RowKey, std::unordered_set<RowKey, RowKeyHash>> pairs;
    bool filled = false;
};

} // namespace ravlinrules_52_0
