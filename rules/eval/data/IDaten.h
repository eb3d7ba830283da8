// A block of data seen by the rules runtime as a map from identifier to value text.
#pragma once

#include "rules/eval/data/IDatenIterator.h"
#include "rules/eval/identifiers/IIdentifier.h"

#include <string>

namespace ravlinrules_52_0 {

class IDaten {
public:
    virtual ~IDaten() = default;

    // The stored value; "" for a null identifier or when nothing is stored under it.
    virtual std::string getWert(const IIdentifier* identifier) const = 0;
    // The field-key text the implementation writes for the identifier; "" for a null identifier.
    virtual std::string getFeldschluessel(const IIdentifier* identifier) const = 0;
    // A new iterator over all pairs; the caller owns it and the block must outlive it.
    virtual IDatenIterator* createIterator() const = 0;
    // Stores or replaces a value. Does nothing here, so a read-only view need not override it.
    virtual void setWert(const IIdentifier& identifier, std::string value);
};

inline void IDaten::setWert(const IIdentifier&, std::string) {}

} // namespace ravlinrules_52_0
