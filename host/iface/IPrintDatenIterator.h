// Walks the values of a payload block for the host's print engine:
//   for (; it->hasNext(); it->next()) use(it->getPrintIdentifier(), it->getWert());
// The caller owns the iterator; the block must outlive it.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IPrintIdentifier;

class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    // True while the iterator stands on a value.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // The current value's identifier, owned by the block; null when the iterator stands on none.
    virtual const IPrintIdentifier* getPrintIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace tovi::plugin2::iface
