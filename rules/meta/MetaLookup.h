// The questions of the validation view that a data-type root answers through its interfaces alone:
// fields and containers by name or path, their paths, unique names, index limits and members, and
// the root's own values. The validation view keeps one and forwards to it.
//
// Three lookups underlie everything, each null when nothing is found:
//   findeFeld           the root's "MetaFeld" (a path when the text begins with '/', else a unique name)
//   findeFeldEindeutig  the root's "MetaFeldEindeutig" (the field a unique name denotes first)
//   findeContainer      the root's "MetaContainer" (a container path)
// Texts and lists are returned by reference into the tree and live as long as the root.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IMetaContainer;
class IMetaDatenartVZApp;
class IMetaFeld;

class MetaLookup {
public:
    // `app` is not owned and must outlive the lookup.
    explicit MetaLookup(const IMetaDatenartVZApp& app) : app(app) {}

    const IMetaFeld* findeFeld(const std::string& name) const;
    const IMetaFeld* findeFeldEindeutig(const std::string& name) const;
    const IMetaContainer* findeContainer(const std::string& pfad) const;

    const std::string& getAnwendung() const;
    const std::string& getDatenart() const;
    bool isVZbasiert() const;
    // boost::bad_any_cast when the root has no "VZ".
    const std::string& getVZText() const;
    // boost::bad_any_cast when the root has no "AppVersion".
    const std::string& getAppVersion() const;
    const std::string& getVersion() const;
    bool isNichtZ07DV() const;
    bool hatIndexFelder() const;

    // The "PfadName" of the field found by findeFeldEindeutig, else of the container found by
    // findeContainer; std::invalid_argument "Container <name> in Regelmenge nicht definiert" when neither.
    const std::string& getPfadName(const std::string& name) const;
    // The "UniqueName" of the field found by findeFeld; for a container path the container's own path
    // (equal to `name`, but owned by the tree); std::invalid_argument "Feld <name> in Regelmenge nicht
    // definiert" when neither.
    const std::string& bestimmeUniqueName(const std::string& name) const;
    bool hatFeld(const std::string& name) const;
    bool hatContainer(const std::string& pfad) const;
    bool hatFeldEindeutig(const std::string& name) const;

    // The field's "MaxIndices"; `feld` must not be null.
    static const std::vector<long>& getMaxIndicesDesFeldes(const IMetaFeld* feld);
    // The "Feld <name> ..." error when findeFeldEindeutig finds nothing.
    const std::vector<long>& getMaxIndices(const std::string& name) const;
    // The "Container <pfad> ..." error when findeContainer finds nothing.
    const std::vector<long>& getMaxIndicesDesContainers(const std::string& pfad) const;
    // The field's number ("Validierung"); the "Feld <name> ..." error when findeFeldEindeutig finds nothing.
    int getFeldnummer(const std::string& name) const;
    // The container's "IndexFields"; the "Container <pfad> ..." error when there is no such container.
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const;
    // False when findeFeldEindeutig finds nothing.
    bool isIndexFeld(const std::string& name) const;
    // The "Feld <name> ..." error when findeFeld finds nothing.
    bool isExplicitlyMandatory(const std::string& name) const;
    // The field found by findeFeld. When there is none, throws a pointer to a new std::invalid_argument
    // "The set of fields does not contain <name>."; the catcher owns and deletes it.
    const IMetaFeld* getMetaFeld(const std::string& name) const;

    // getFeldnamen and getUnterContainer together.
    std::set<std::string> getUnterelemente(const std::string& pfad) const;
    // The "PfadName" of each direct sub-container; empty when there is no such container.
    std::set<std::string> getUnterContainer(const std::string& pfad) const;
    // The "UniqueName" of each direct field; empty when there is no such container.
    std::set<std::string> getFeldnamen(const std::string& pfad) const;

    // The root's annotations hold "_nalbo.z07.kernel.deactivateLegalCharCheck", whatever its value;
    // boost::bad_any_cast when the root has no annotations.
    bool isLegalCharCheckDeaktiviert() const;

private:
    const IMetaFeld* feldEindeutigOderFehler(const std::string& name) const;
    const IMetaContainer* containerOderFehler(const std::string& pfad) const;

    const IMetaDatenartVZApp& app;
};

} // namespace ravlinrules_52_0
