// A walk over the (identifier, value) pairs of an IDaten block.
//
//   for (; it->hasNext(); it->next()) use(it->getIdentifier(), it->getWert());
#pragma once

#include "rules/eval/identifiers/IIdentifier.h"

#include <string>

namespace ravlinrules_52_0 {

class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    // True while the iterator stands on a pair; a new iterator stands on the first one.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // The current pair's identifier, owned by the block.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace ravlinrules_52_0
