// Iterator over the values of a payload block (OXADaten), for the rules runtime and the host's print engine.
#pragma once

#include "comp/tovioxa2/ValueMap.h"
#include "host/iface/IPrintDatenIterator.h"
#include "rules/eval/data/IDatenIterator.h"

namespace tovi::oxa2 {

class OXADatenIterator : public ValueMapIterator<ravlinrules_52_0::IDatenIterator>,
                         public tovi::plugin2::iface::IPrintDatenIterator {
public:
    using ValueMapIterator::ValueMapIterator;

    bool hasNext() const override { return ValueMapIterator::hasNext(); }
    void next() override { ValueMapIterator::next(); }
    std::string getWert() const override { return ValueMapIterator::getWert(); }
    // Null once the walk is over.
    const tovi::plugin2::iface::IPrintIdentifier* getPrintIdentifier() const override { return getIdentifier(); }
};

} // namespace tovi::oxa2
