// Iterator over the values of an OXAMivoDaten view, in identifier order.
#pragma once

#include "comp/tovioxa2/ValueMap.h"
#include "rules/eval/data/IMivoDatenIterator.h"

namespace tovi::oxa2 {

class OXAMivoDatenIterator : public ValueMapIterator<ravlinrules_52_0::IMivoDatenIterator> {
public:
    using ValueMapIterator::ValueMapIterator;
};

} // namespace tovi::oxa2
