// The validation view of a whole rule set: what formats, identifiers, the data store, the runtime
// controller and print preparation ask of the metadata tree.
//
// Names are field paths (beginning with '/') or unique names; paths of containers begin with '/'.
// Every text, list and pointer returned is owned by the metadata tree and lives as long as its root.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/meta/TrieNode.h"

namespace ravlinrules_52_0 {

class IFormatDefinition;
class IMetaFeld;

class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    // Takes the map over; `zuordnung` is left empty.
    virtual void setZuordnung(std::map<int, int>&& zuordnung) = 0;
    // Replaces the stored trie by a copy of `trie`.
    virtual void setTrie(const TrieNode& trie) = 0;
    virtual std::map<int, int>& getZuordnung() = 0;
    virtual TrieNode& getTrie() = 0;

    virtual const std::vector<std::string>* getUsbFeldnamen() const = 0;
    // 1 January of the rule set's reference year.
    virtual const boost::gregorian::date* getVZDatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    // The assessment year as text; boost::bad_any_cast when the rule set has none.
    virtual const std::string& getVZText() const = 0;
    // boost::bad_any_cast when the rule set has no application version.
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    // The assessment year, 2000 when the rule set is not tied to one.
    virtual int getVZJahr() const = 0;

    // The path of the field with that unique name, else the path of the container with that path;
    // std::invalid_argument "Container <name> in Regelmenge nicht definiert" when neither exists.
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    // The unique name of the field with that path or unique name; a container path is returned
    // itself; std::invalid_argument "Feld <name> in Regelmenge nicht definiert" otherwise.
    virtual const std::string& bestimmeUniqueName(const std::string& name) const = 0;
    virtual bool hatFeld(const std::string& name) const = 0;
    virtual bool hatContainer(const std::string& pfad) const = 0;
    // The maximum index per repetition layer, the field's own rows last.
    virtual const std::vector<long>& getMaxIndicesDesFeldes(const IMetaFeld* feld) const = 0;
    // As getMaxIndicesDesFeldes for the field with that unique name; "Feld <name> ..." when none.
    virtual const std::vector<long>& getMaxIndices(const std::string& name) const = 0;
    // "Container <pfad> ..." when no container has that path.
    virtual const std::vector<long>& getMaxIndicesDesContainers(const std::string& pfad) const = 0;
    // The field's number in the rule set; "Feld <name> ..." when no field has that unique name.
    virtual int getFeldnummer(const std::string& name) const = 0;
    virtual bool hatFeldEindeutig(const std::string& name) const = 0;
    virtual bool isNichtZ07DV() const = 0;
    // The container's index fields; "Container <pfad> ..." when no container has that path.
    virtual const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const = 0;
    // False when no field has that unique name.
    virtual bool isIndexFeld(const std::string& name) const = 0;
    virtual bool hatIndexFelder() const = 0;
    virtual bool isExplicitlyMandatory(const std::string& name) const = 0;
    // Throws a pointer to a new std::invalid_argument when no field has that path or unique name;
    // the catcher deletes it.
    virtual const IMetaFeld* getMetaFeld(const std::string& name) const = 0;
    // getFeldnamen and getUnterContainer together.
    virtual std::set<std::string> getUnterelemente(const std::string& pfad) const = 0;
    // The paths of the container's direct sub-containers; empty when no container has that path.
    virtual std::set<std::string> getUnterContainer(const std::string& pfad) const = 0;
    // The unique names of the container's direct fields; empty when no container has that path.
    virtual std::set<std::string> getFeldnamen(const std::string& pfad) const = 0;
    // The largest USB number of the name's top-level container, -2 when there is none.
    virtual int getMaxUsbNummer(const std::string& name) const = 0;
    // Null when no field has that unique name.
    virtual IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    // 0 when no field has that unique name.
    virtual int getMaxZeile(const std::string& uniqueName) const = 0;
    // The message for a missing value of the field.
    virtual std::string getPflichtfeldMeldung(const std::string& name) const = 0;
    // True when the data type carries the annotation "_nalbo.z07.kernel.deactivateLegalCharCheck".
    virtual bool isLegalCharCheckDeaktiviert() const = 0;

protected:
    IMetaDataValidierung() = default;
    IMetaDataValidierung(const IMetaDataValidierung&) = default;
    IMetaDataValidierung& operator=(const IMetaDataValidierung&) = default;
};

} // namespace ravlinrules_52_0
