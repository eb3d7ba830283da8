// Recording and looking up rows with equal values.
#include "rules/eval/controller/RepetitionNotUniqueErrorCache.h"

#include "rules/eval/identifiers/RtHash.h"

namespace ravlinrules_52_0 {

// Equal rows are kept symmetrically, in a map from each row to a hashed set of its partners, so a
// lookup by either row of a pair succeeds.
std::size_t RepetitionNotUniqueErrorCache::RowKeyHash::operator()(const RowKey& row) const
{
    std::uint32_t hash = 0;
    for (const int index : row) {
        hash = hashCombine(hash, fnv1a(static_cast<std::int32_t>(index)));
    }
    return hash;
}

void RepetitionNotUniqueErrorCache::insertPair(const RowKey& a, const RowKey& b)
{
    // Both sets receive both rows, so a row counts itself: after {1,2}/{1,5} and {1,2}/{1,7},
    // partnerCount is 3 for {1,2} and 2 for {1,5}.
    for (const RowKey* row : {&a, &b}) {
        auto& partner = pairs[*row];
        partner.insert(a);
        partner.insert(b);
    }
}

std::size_t RepetitionNotUniqueErrorCache::partnerCount(const RowKey& row) const
{
    const auto eintrag = pairs.find(row);
    return eintrag == pairs.end() ? 0 : eintrag->second.size();
}

void RepetitionNotUniqueErrorCache::clear()
{
    pairs.clear();
    filled = false;
}

} // namespace ravlinrules_52_0
