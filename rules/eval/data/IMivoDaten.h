// The runtime's second data view: values by identifier plus two free texts.
#pragma once

#include "rules/eval/data/IMivoDatenIterator.h"
#include "rules/eval/identifiers/IIdentifier.h"

#include <string>

namespace ravlinrules_52_0 {

class IMivoDaten {
public:
    virtual ~IMivoDaten() = default;

    // The stored value; "" for a null identifier or when nothing is stored under it.
    virtual std::string getWert(const IIdentifier* identifier) const = 0;
    virtual void setWert(const IIdentifier& identifier, const std::string& value) = 0;
    virtual std::string getText1() const = 0;
    virtual void setText1(const std::string& text) = 0;
    virtual std::string getText2() const = 0;
    virtual void setText2(const std::string& text) = 0;
    // A new iterator over all pairs; the caller owns it.
    virtual IMivoDatenIterator* createIterator() const = 0;
};

} // namespace ravlinrules_52_0
