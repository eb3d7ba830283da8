// The validation view of a metadata root: what formats, identifiers, the data store and the runtime
// controller ask of a rule set, answered from the root and from the root's tables it points to. Owned
// by the root; the map and the trie are kept here for the generated code.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/MetaLookup.h"
#include "rules/meta/TrieNode.h"

namespace ravlinrules_52_0 {

class MetaDatenartVZApp;

class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    // Every pointer and the root must outlive the view.
    MetaDataValidierungIntern(const MetaDatenartVZApp& app, char dezimaltrenner,
                              const std::vector<std::string>* usbFeldnamen, int vz,
                              const boost::gregorian::date* vzDatum, const std::map<std::string, int>* maxUsbNachName,
                              const std::map<std::string, int>* maxZeileNachName);

    void setZuordnung(std::map<int, int>&& neueZuordnung) override;
    void setTrie(const TrieNode& neuerTrie) override { trie = neuerTrie; }
    std::map<int, int>& getZuordnung() override { return zuordnung; }
    TrieNode& getTrie() override { return trie; }

    const std::vector<std::string>* getUsbFeldnamen() const override { return usbFeldnamen; }
    const boost::gregorian::date* getVZDatum() const override { return vzDatum; }
    const std::string& getAnwendung() const override { return lookup.getAnwendung(); }
    const std::string& getDatenart() const override { return lookup.getDatenart(); }
    bool isVZbasiert() const override { return lookup.isVZbasiert(); }
    const std::string& getVZText() const override { return lookup.getVZText(); }
    const std::string& getAppVersion() const override { return lookup.getAppVersion(); }
    const std::string& getVersion() const override { return lookup.getVersion(); }
    char getDezimaltrenner() const override { return dezimaltrenner; }
    int getVZJahr() const override { return isVZbasiert() ? vz : 2000; }

    const std::string& getPfadName(const std::string& name) const override { return lookup.getPfadName(name); }
    const std::string& bestimmeUniqueName(const std::string& name) const override
    {
        return lookup.bestimmeUniqueName(name);
    }
    bool hatFeld(const std::string& name) const override { return lookup.hatFeld(name); }
    bool hatContainer(const std::string& pfad) const override { return lookup.hatContainer(pfad); }
    const std::vector<long>& getMaxIndicesDesFeldes(const IMetaFeld* feld) const override
    {
        return MetaLookup::getMaxIndicesDesFeldes(feld);
    }
    const std::vector<long>& getMaxIndices(const std::string& name) const override
    {
        return lookup.getMaxIndices(name);
    }
    const std::vector<long>& getMaxIndicesDesContainers(const std::string& pfad) const override
    {
        return lookup.getMaxIndicesDesContainers(pfad);
    }
    int getFeldnummer(const std::string& name) const override { return lookup.getFeldnummer(name); }
    bool hatFeldEindeutig(const std::string& name) const override { return lookup.hatFeldEindeutig(name); }
    bool isNichtZ07DV() const override { return lookup.isNichtZ07DV(); }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const override
    {
        return lookup.getIndexFelder(pfad);
    }
    bool isIndexFeld(const std::string& name) const override { return lookup.isIndexFeld(name); }
    bool hatIndexFelder() const override { return lookup.hatIndexFelder(); }
    // std::invalid_argument "Feld <name> in Regelmenge nicht definiert" for an unknown name.
    bool isExplicitlyMandatory(const std::string& name) const override { return lookup.isExplicitlyMandatory(name); }
    // Kept as callers expect it: for an unknown name this throws a pointer to a new std::invalid_argument
    // "The set of fields does not contain <name>." (not an object); the catcher must delete it:
    //   try { view.getMetaFeld(name); } catch (std::invalid_argument* fehler) { delete fehler; }
    const IMetaFeld* getMetaFeld(const std::string& name) const override { return lookup.getMetaFeld(name); }
    std::set<std::string> getUnterelemente(const std::string& pfad) const override
    {
        return lookup.getUnterelemente(pfad);
    }
    std::set<std::string> getUnterContainer(const std::string& pfad) const override
    {
        return lookup.getUnterContainer(pfad);
    }
    std::set<std::string> getFeldnamen(const std::string& pfad) const override { return lookup.getFeldnamen(pfad); }
    int getMaxUsbNummer(const std::string& name) const override;
    IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int getMaxZeile(const std::string& uniqueName) const override;
    // An index field that is not explicitly mandatory gets the catalogue's text; any other field its
    // "CustomErrorMessageForRequired" (boost::bad_any_cast when it has none). std::invalid_argument
    // "Feld <name> in Regelmenge nicht definiert" for an unknown name.
    std::string getPflichtfeldMeldung(const std::string& name) const override;
    bool isLegalCharCheckDeaktiviert() const override { return lookup.isLegalCharCheckDeaktiviert(); }

private:
    const MetaDatenartVZApp& app;
    MetaLookup lookup;
    char dezimaltrenner;
    std::map<int, int> zuordnung;
    TrieNode trie;
    const std::vector<std::string>* usbFeldnamen;
    int vz;
    const boost::gregorian::date* vzDatum;
    const std::map<std::string, int>* maxUsbNachName;
    const std::map<std::string, int>* maxZeileNachName;
};

} // namespace ravlinrules_52_0
