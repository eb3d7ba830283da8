// Re-keys a payload block by the values of its index fields, so that the print addresses a
// repeated group by its index-field value (the year 2021 of a list) instead of its position.
//
// For every container of the meta model with index fields, its first index field's admissible
// values are numbered from 1 (an enumeration's values in order; else the values the block holds,
// sorted); each value of the block then gets, in place of the last index that addresses the
// container, the number of its index-field value. Values keep their index where the index-field
// value is not admissible. Two values that meet at one identifier: the first stays.
#pragma once

#include "comp/tovioxa2/OXADaten.h"

#include <functional>
#include <string>

namespace ravlinrules_52_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
} // namespace ravlinrules_52_0

namespace tovi::oxa2 {

// The field metadata of a path; null when there is none.
using MetaFeldLookup = std::function<const ravlinrules_52_0::IMetaFeld*(const std::string& path)>;

// Does nothing when the meta model has no container with index fields.
void rekeyByIndexFields(OXADaten& block, const ravlinrules_52_0::IMetaDatenartVZApp& root,
                        const MetaFeldLookup& metaFeld);

} // namespace tovi::oxa2
