// The read side of every metadata object of a rule set: a fixed set of allowed keys and one
// metadata value (a boost::any, empty for "not set") per key.
#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace ravlinrules_52_0 {

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    // The value stored under `schluessel`; an empty boost::any when the key is allowed but not set.
    // A key outside getSchluessel() raises SchluesselNichtDefiniertException.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;

protected:
    IMetaEntity() = default;
    IMetaEntity(const IMetaEntity&) = default;
    IMetaEntity& operator=(const IMetaEntity&) = default;
};

} // namespace ravlinrules_52_0
