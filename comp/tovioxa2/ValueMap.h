// The ordered map from OXAIdentifier to value text behind the framework's data views, its lookup and its walk.
#pragma once

#include "comp/tovioxa2/OXAIdentifier.h"

#include <map>
#include <string>

namespace tovi::oxa2 {

using ValueMap = std::map<OXAIdentifier, std::string>;

// The value stored under `identifier`; "" for a null identifier, for one without indices (it can never
// be stored) and when nothing is stored under it.
std::string findWert(const ValueMap& map, const ravlinrules_52_0::IIdentifier* identifier);

// Implements the four walking operations of `Interface` over a map; the map must outlive the iterator
// and stay unchanged while it is used.
template <class Interface>
class ValueMapIterator : public Interface {
public:
    explicit ValueMapIterator(const ValueMap& map) : position(map.begin()), end(map.end()) {}

    bool hasNext() const override { return position != end; }
    // Stays at the end once the walk is over.
    void next() override
    {
        if (position != end) {
            ++position;
        }
    }
    // Null once the walk is over.
    const OXAIdentifier* getIdentifier() const override { return position != end ? &position->first : nullptr; }
    std::string getWert() const override { return position != end ? position->second : std::string(); }

private:
    ValueMap::const_iterator position;
    ValueMap::const_iterator end;
};

} // namespace tovi::oxa2
