/*
 * Stores values by key for a fixed set of allowed keys. The constructor copies the key texts into
 * a set, and getWert and setWert check against it before they touch the value map. getAnnotation
 * reads the annotation map through getWert and then looks up a single text in it.
 */
#include "rules/meta/MetaEntity.h"

#include <stdexcept>
#include <utility>

#include "rules/SchluesselNichtDefiniertException.h"

namespace ravlinrules_52_0 {

namespace {

using Annotationen = std::map<std::string, std::string>;

const boost::any& keinWert()
{
    // A static object gives getWert something lasting to refer to when an allowed key has no
    // value.
    static const boost::any leer;
    return leer;
}

} // namespace

MetaEntity::MetaEntity(const char* const* erlaubt)
{
    for (; erlaubt != nullptr && *erlaubt != nullptr; ++erlaubt) {
        schluessel.emplace(*erlaubt);
    }
}

const std::string& MetaEntity::getName() const
{
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const
{
    pruefeSchluessel(key);
    auto it = werte.find(key);
    return it == werte.end() ? keinWert() : it->second;
}

void MetaEntity::setWert(const std::string& key, boost::any wert)
{
    pruefeSchluessel(key);
    werte[key] = std::move(wert);
}

boost::any MetaEntity::getAnnotation(const std::string& key, const std::vector<boost::any>& parameter) const
{
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    const auto* annotationsSchluessel = boost::any_cast<std::string>(&parameter.front());
    if (annotationsSchluessel == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
    }
    // Casting to a reference avoids copying the map; the stored type must be exactly
    // std::map<std::string, std::string>.
    const auto& annotationen = boost::any_cast<const Annotationen&>(getWert(key));
    auto it = annotationen.find(*annotationsSchluessel);
    return it == annotationen.end() ? boost::any() : boost::any(it->second);
}

void MetaEntity::pruefeSchluessel(const std::string& key) const
{
    if (schluessel.count(key) == 0) {
        throw SchluesselNichtDefiniertException(key, this);
    }
}

} // namespace ravlinrules_52_0
