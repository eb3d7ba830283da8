// The property store behind fields, containers and the data-type root: the allowed keys, fixed at
// construction, and the metadata value of each key that has been set.
//
//   static const char* const keys[] = {"Name", "Annotation", nullptr};
//   MetaEntity entity(keys);
//   entity.setWert("Name", std::string("Feld"));
//   boost::any_cast<const std::string&>(entity.getWert("Name")) == "Feld"
//   entity.getWert("Annotation").empty() == true     // allowed, not set
//   entity.getWert("Unbekannt")                      // throws SchluesselNichtDefiniertException
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/IMetaEntity.h"

namespace ravlinrules_52_0 {

class MetaEntity : public IMetaEntity {
public:
    // `erlaubt`: the allowed keys, in any order, ended by a null pointer; null allows none.
    explicit MetaEntity(const char* const* erlaubt);

    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    // Always "MetaEntity"; the owning classes answer with their own names.
    const std::string& getName() const override;
    // The stored value lives as long as the entity and until the key is set again.
    const boost::any& getWert(const std::string& key) const override;

    // Replaces the key's value. A key outside the allowed set raises SchluesselNichtDefiniertException
    // and stores nothing.
    void setWert(const std::string& key, boost::any wert);

    // The annotation lookup behind the parameter key "Annotation": `parameter` holds exactly one
    // std::string, the annotation key; the result holds a copy of its text, or is empty when the
    // annotation map under `key` lacks it. Without such a map the cast raises boost::bad_any_cast.
    boost::any getAnnotation(const std::string& key, const std::vector<boost::any>& parameter) const;

private:
    void pruefeSchluessel(const std::string& key) const;

    std::set<std::string> schluessel;
    std::map<std::string, boost::any> werte;
};

} // namespace ravlinrules_52_0
