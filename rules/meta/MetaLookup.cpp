/*
 * Answers typed questions about the rule set by reading untyped key/value entries from the root,
 * its containers and its fields. A query by name first goes through one of three finders, which
 * ask the root with the name as parameter; the entry is then read from the object found. Finders
 * report a miss as null, and the methods above them turn it into false, an empty set or an
 * exception. An entry of another type than expected raises boost::bad_any_cast. The object keeps
 * nothing but the reference to the root, so no order of calls is needed.
 */
#include "rules/meta/MetaLookup.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"

namespace ravlinrules_52_0 {

namespace {

constexpr const char* LEGAL_CHAR_CHECK_DEAKTIVIERT = "_nalbo.z07.kernel.deactivateLegalCharCheck";

// The stored value of `key`, read by reference so that texts and lists stay owned by the tree.
template <class T>
const T& wert(const IMetaEntity& entity, const char* key)
{
    // The type must match exactly, since boost::any converts nothing: an int entry cannot be read
    // as long. Casting to a reference also avoids a copy, which would leave the callers returning
    // references to a temporary.
    return boost::any_cast<const T&>(entity.getWert(key));
}

template <class T>
const T* nachParameter(const IMetaDatenartVZApp& app, const char* key, const std::string& name)
{
    // The pointer is copied out of the temporary any. A miss must arrive as a null pointer of
    // exactly this type; an empty any would raise boost::bad_any_cast.
    return boost::any_cast<const T*>(app.getWertParams(key, {boost::any(name)}));
}

// Builds the exception without throwing it, so the throw stays visible at the place of the failed
// lookup.
std::invalid_argument feldNichtDefiniert(const std::string& name)
{
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

std::invalid_argument containerNichtDefiniert(const std::string& name)
{
    return std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
}

} // namespace

const IMetaFeld* MetaLookup::findeFeld(const std::string& name) const
{
    return nachParameter<IMetaFeld>(app, IMetaDatenartVZApp::KEY_MetaFeld, name);
}

const IMetaFeld* MetaLookup::findeFeldEindeutig(const std::string& name) const
{
    return nachParameter<IMetaFeld>(app, IMetaDatenartVZApp::KEY_MetaFeldUnique, name);
}

const IMetaContainer* MetaLookup::findeContainer(const std::string& pfad) const
{
    return nachParameter<IMetaContainer>(app, IMetaDatenartVZApp::KEY_MetaContainer, pfad);
}

const std::string& MetaLookup::getAnwendung() const
{
    return wert<std::string>(app, IMetaDatenartVZApp::KEY_Anwendung);
}

const std::string& MetaLookup::getDatenart() const
{
    return wert<std::string>(app, IMetaDatenartVZApp::KEY_Datenart);
}

bool MetaLookup::isVZbasiert() const
{
    return wert<bool>(app, IMetaDatenartVZApp::KEY_VZbasiert);
}

const std::string& MetaLookup::getVZText() const
{
    return wert<std::string>(app, IMetaDatenartVZApp::KEY_VZ);
}

const std::string& MetaLookup::getAppVersion() const
{
    return wert<std::string>(app, IMetaDatenartVZApp::KEY_AppVersion);
}

const std::string& MetaLookup::getVersion() const
{
    return wert<std::string>(app, IMetaDatenartVZApp::KEY_Version);
}

bool MetaLookup::isNichtZ07DV() const
{
    return !wert<bool>(app, IMetaDatenartVZApp::KEY_Z07DV);
}

bool MetaLookup::hatIndexFelder() const
{
    return wert<bool>(app, IMetaDatenartVZApp::KEY_IndexFields);
}

const std::string& MetaLookup::getPfadName(const std::string& name) const
{
    // The field is tried first, so a name that fits both a field and a container yields the
    // field's path.
    if (const IMetaFeld* feld = findeFeldEindeutig(name)) {
        return wert<std::string>(*feld, IMetaFeld::KEY_PfadName);
    }
    if (const IMetaContainer* container = findeContainer(name)) {
        return wert<std::string>(*container, IMetaContainer::KEY_PfadName);
    }
    throw containerNichtDefiniert(name);
}

const std::string& MetaLookup::bestimmeUniqueName(const std::string& name) const
{
    // Uses findeFeld and not the unique lookup, so a field path is accepted here as well as a
    // unique name.
    if (const IMetaFeld* feld = findeFeld(name)) {
        return wert<std::string>(*feld, IMetaFeld::KEY_UniqueName);
    }
    if (const IMetaContainer* container = findeContainer(name)) {
        return wert<std::string>(*container, IMetaContainer::KEY_PfadName);
    }
    throw feldNichtDefiniert(name);
}

bool MetaLookup::hatFeld(const std::string& name) const
{
    return findeFeld(name) != nullptr;
}

bool MetaLookup::hatContainer(const std::string& pfad) const
{
    return findeContainer(pfad) != nullptr;
}

bool MetaLookup::hatFeldEindeutig(const std::string& name) const
{
    return findeFeldEindeutig(name) != nullptr;
}

// Static, because a field already in hand carries its limits itself and the root is not needed.
const std::vector<long>& MetaLookup::getMaxIndicesDesFeldes(const IMetaFeld* feld)
{
    return wert<std::vector<long>>(*feld, IMetaFeld::KEY_MaxIndices);
}

const std::vector<long>& MetaLookup::getMaxIndices(const std::string& name) const
{
    return getMaxIndicesDesFeldes(feldEindeutigOderFehler(name));
}

const std::vector<long>& MetaLookup::getMaxIndicesDesContainers(const std::string& pfad) const
{
    return wert<std::vector<long>>(*containerOderFehler(pfad), IMetaContainer::KEY_MaxIndices);
}

int MetaLookup::getFeldnummer(const std::string& name) const
{
    // Read without parameters, this key holds the field's number; the same key asked with
    // parameters is the validity query of a value.
    return wert<int>(*feldEindeutigOderFehler(name), IMetaFeld::KEY_Validierung);
}

const std::vector<const IMetaFeld*>* MetaLookup::getIndexFelder(const std::string& pfad) const
{
    // The entry is itself a pointer to a list, and it is passed on as stored, without a null test.
    return wert<const std::vector<const IMetaFeld*>*>(*containerOderFehler(pfad), IMetaContainer::KEY_IndexFields);
}

bool MetaLookup::isIndexFeld(const std::string& name) const
{
    const IMetaFeld* feld = findeFeldEindeutig(name);
    // The null test must come first, because the read dereferences the field.
    return feld != nullptr && wert<bool>(*feld, IMetaFeld::KEY_IndexField);
}

bool MetaLookup::isExplicitlyMandatory(const std::string& name) const
{
    // Accepts paths too, through findeFeld. An unknown name is an error here, whereas isIndexFeld
    // answers false.
    const IMetaFeld* feld = findeFeld(name);
    if (feld == nullptr) {
        throw feldNichtDefiniert(name);
    }
    return wert<bool>(*feld, IMetaFeld::KEY_ExplicitlyMandatory);
}

const IMetaFeld* MetaLookup::getMetaFeld(const std::string& name) const
{
    if (const IMetaFeld* feld = findeFeld(name)) {
        return feld;
    }
    // Callers catch std::invalid_argument* and delete it.
    throw new std::invalid_argument("The set of fields does not contain <" + name + ">.");
}

std::set<std::string> MetaLookup::getUnterelemente(const std::string& pfad) const
{
    // Fields appear by unique name and containers by path, both in one sorted set; a text found in
    // both appears once.
    std::set<std::string> elemente = getFeldnamen(pfad);
    elemente.merge(getUnterContainer(pfad));
    return elemente;
}

std::set<std::string> MetaLookup::getUnterContainer(const std::string& pfad) const
{
    std::set<std::string> pfade;
    if (const IMetaContainer* container = findeContainer(pfad)) {
        // Goes one level down only; containers inside the sub-containers are not visited. The
        // paths are copied, so the set does not depend on the tree.
        for (const IMetaContainer* unter :
             wert<std::vector<const IMetaContainer*>>(*container, IMetaContainer::KEY_ContainerListe)) {
            pfade.insert(wert<std::string>(*unter, IMetaContainer::KEY_PfadName));
        }
    }
    return pfade;
}

std::set<std::string> MetaLookup::getFeldnamen(const std::string& pfad) const
{
    std::set<std::string> namen;
    if (const IMetaContainer* container = findeContainer(pfad)) {
        for (const IMetaFeld* feld : wert<std::vector<const IMetaFeld*>>(*container, IMetaContainer::KEY_FelderListe)) {
            // The unique name is taken here, not the path as for containers, so the texts suit the
            // lookups by unique name.
            namen.insert(wert<std::string>(*feld, IMetaFeld::KEY_UniqueName));
        }
    }
    return namen;
}

bool MetaLookup::isLegalCharCheckDeaktiviert() const
{
    // The key is wrapped as std::string because a bare literal would be stored in the any as a
    // character pointer, a different type.
    const boost::any schluessel = std::string(LEGAL_CHAR_CHECK_DEAKTIVIERT);
    // Presence alone counts: an annotation stored with the value false still answers true, since
    // its any is not empty.
    return !app.getWertParams(IMetaDatenartVZApp::KEY_Annotation, {schluessel}).empty();
}

// Never returns null, so callers dereference the result directly.
const IMetaFeld* MetaLookup::feldEindeutigOderFehler(const std::string& name) const
{
    const IMetaFeld* feld = findeFeldEindeutig(name);
    if (feld == nullptr) {
        throw feldNichtDefiniert(name);
    }
    return feld;
}

// The counterpart for containers: a miss ends in the exception and the result is never null.
const IMetaContainer* MetaLookup::containerOderFehler(const std::string& pfad) const
{
    const IMetaContainer* container = findeContainer(pfad);
    if (container == nullptr) {
        throw containerNichtDefiniert(pfad);
    }
    return container;
}

} // namespace ravlinrules_52_0
