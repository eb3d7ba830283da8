// A walk over the (identifier, value) pairs of an IMivoDaten view, in the same way as IDatenIterator.
#pragma once

#include "rules/eval/identifiers/IIdentifier.h"

#include <string>

namespace ravlinrules_52_0 {

class IMivoDatenIterator {
public:
    virtual ~IMivoDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace ravlinrules_52_0
