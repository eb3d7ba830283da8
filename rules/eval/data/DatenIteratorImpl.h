// A walk over the entries of one DatenImpl in identifier order. It must not outlive its DatenImpl.
#pragma once

#include "rules/eval/data/DatenImpl.h"
#include "rules/eval/data/IDatenIterator.h"

#include <string>

namespace ravlinrules_52_0 {

class DatenIteratorImpl : public IDatenIterator {
public:
    DatenIteratorImpl(const DatenImpl& owner, DatenImpl::Werte::const_iterator position,
                      DatenImpl::Werte::const_iterator end)
        : owner(&owner), position(position), end(end)
    {
    }

    bool hasNext() const override { return position != end; }
    void next() override { ++position; }
    const IIdentifier* getIdentifier() const override { return &position->first; }
    std::string getWert() const override { return owner->getWert(&position->first); }

private:
    const DatenImpl* owner;
    DatenImpl::Werte::const_iterator position;
    DatenImpl::Werte::const_iterator end;
};

} // namespace ravlinrules_52_0
