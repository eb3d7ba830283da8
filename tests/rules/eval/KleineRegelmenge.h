// A hand-written rule set for the data-store tests: the farm form "/Hof" (USB numbered) with a field of its own,
// a table of rows, the group "/Hof/Kind" told apart by its index field "/Hof/Kind/Nr" and the group "/Hof/Tier"
// told apart by the kind of animal "/Hof/Tier/Art", an enumeration with a default value. Fields are known by
// unique names that differ from their paths. Tests add fields and containers or change flags as they need;
// every metadata query the store should not make raises std::logic_error, which fails the test.
// The tests run on the shared rule set (tests/rules/fixture) wherever it serves; this one is kept for what that
// rule set is not: without USB index fields or without index fields, with an index field that has a default
// value, a number format or a sibling index field, with groups at the top or two layers deep, with a form
// without USB numbers beside USB forms, and counting the store's metadata queries.
#pragma once

#include "TestFormate.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaFeld.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravlinrules_52_0::testing {

// For the queries the store has no business making.
template <typename Result = void>
Result unerwartet()
{
    throw std::logic_error("unexpected metadata query");
}

class TestMetaFeld : public IMetaFeld {
public:
    TestMetaFeld(const std::string& pfad, const std::string& uniqueName)
    {
        werte[KEY_PfadName] = pfad;
        werte[KEY_UniqueName] = uniqueName;
        werte[KEY_Name] = uniqueName;
    }

    const std::set<std::string>& getSchluessel() const override { return unerwartet<const std::set<std::string>&>(); }
    const std::string& getName() const override { return boost::any_cast<const std::string&>(werte.at(KEY_Name)); }
    const boost::any& getWert(const std::string& schluessel) const override
    {
        const auto gefunden = werte.find(schluessel);
        return gefunden == werte.end() ? leer : gefunden->second;
    }
    const std::string& getSbKzZweitwert(const std::vector<long>&, const std::string&) const override
    {
        return unerwartet<const std::string&>();
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override
    {
        return unerwartet<boost::any>();
    }
    const std::string& getSbKzErstwert(const std::vector<long>&, const std::string&) const override
    {
        return unerwartet<const std::string&>();
    }
    std::string konvertiere(const std::string&, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override
    {
        return unerwartet<std::string>();
    }

private:
    std::map<std::string, boost::any> werte;
    boost::any leer;
};

struct TestFeld {
    std::string pfad;
    std::string uniqueName;
    std::vector<long> maxIndices;
    bool indexFeld = false;
    bool explizitPflicht = false;
    int maxUsb = -2;
    std::shared_ptr<IFormatDefinition> format = nullptr;
};

class KleineRegelmenge : public IMetaDataValidierung {
public:
    KleineRegelmenge()
    {
        container("/Hof");
        container("/Hof/Kind", {"/Hof/Kind/Nr"});
        feld({"/Hof/Name", "HofName", {1, 1}, false, false, 3});
        feld({"/Hof/Posten", "Posten", {1, 20}, false, false, 3});
        feld({"/Hof/Kind/Nr", "KindNr", {1, 9, 1}, true, false, 3});
        feld({"/Hof/Kind/Vorname", "KindVorname", {1, 9, 1}, false, false, 3});
        container("/Hof/Tier", {"/Hof/Tier/Art"});
        feld({"/Hof/Tier/Art", "TierArt", {1, 9, 1}, true, false, 3, tierartFormat("Rind")});
        feld({"/Hof/Tier/Gewicht", "TierGewicht", {1, 9, 1}, false, false, 3, zahlFormat()});
    }

    KleineRegelmenge& feld(TestFeld neu)
    {
        metaFelder[neu.uniqueName] = std::make_unique<TestMetaFeld>(neu.pfad, neu.uniqueName);
        uniqueNachPfad[neu.pfad] = neu.uniqueName;
        felder[neu.uniqueName] = std::move(neu);
        return *this;
    }
    // The index fields are given by path and must be added as fields before the store asks for them.
    KleineRegelmenge& container(const std::string& pfad, std::vector<std::string> indexfeldPfade = {})
    {
        containerIndexfelder[pfad] = std::move(indexfeldPfade);
        return *this;
    }
    TestFeld& feldDaten(const std::string& uniqueName) { return felder.at(uniqueName); }

    std::vector<std::string> usbFeldnamen;
    char dezimaltrenner = ',';
    // How often the store asked for the index fields of a container.
    mutable int indexfelderAnfragen = 0;

    const std::vector<std::string>* getUsbFeldnamen() const override { return &usbFeldnamen; }
    char getDezimaltrenner() const override { return dezimaltrenner; }

    const std::string& getPfadName(const std::string& name) const override
    {
        if (const TestFeld* f = finde(name)) {
            return f->pfad;
        }
        const auto c = containerIndexfelder.find(name);
        if (c == containerIndexfelder.end()) {
            throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
        }
        return c->first;
    }
    const std::string& bestimmeUniqueName(const std::string& name) const override
    {
        if (const TestFeld* f = findeNachPfadOderName(name)) {
            return f->uniqueName;
        }
        const auto c = containerIndexfelder.find(name);
        if (c == containerIndexfelder.end()) {
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        }
        return c->first;
    }
    bool hatFeld(const std::string& name) const override { return findeNachPfadOderName(name) != nullptr; }
    bool hatContainer(const std::string& pfad) const override { return containerIndexfelder.count(pfad) > 0; }
    const std::vector<long>& getMaxIndices(const std::string& name) const override
    {
        return gefunden(name).maxIndices;
    }
    bool hatFeldEindeutig(const std::string& name) const override { return finde(name) != nullptr; }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const override
    {
        ++indexfelderAnfragen;
        const auto c = containerIndexfelder.find(pfad);
        if (c == containerIndexfelder.end()) {
            throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        }
        std::vector<const IMetaFeld*>& liste = indexfeldListen[pfad];
        liste.clear();
        for (const std::string& indexfeldPfad : c->second) {
            liste.push_back(metaFelder.at(uniqueNachPfad.at(indexfeldPfad)).get());
        }
        return &liste;
    }
    bool isIndexFeld(const std::string& name) const override
    {
        const TestFeld* f = finde(name);
        return f != nullptr && f->indexFeld;
    }
    bool hatIndexFelder() const override
    {
        for (const auto& eintrag : felder) {
            if (eintrag.second.indexFeld) {
                return true;
            }
        }
        return false;
    }
    bool isExplicitlyMandatory(const std::string& name) const override
    {
        const TestFeld* f = findeNachPfadOderName(name);
        if (f == nullptr) {
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        }
        return f->explizitPflicht;
    }
    int getMaxUsbNummer(const std::string& name) const override
    {
        const TestFeld* f = finde(name);
        return f == nullptr ? -2 : f->maxUsb;
    }
    IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override
    {
        const TestFeld* f = finde(uniqueName);
        return f == nullptr ? nullptr : f->format.get();
    }

    void setZuordnung(std::map<int, int>&&) override { unerwartet(); }
    void setTrie(const TrieNode&) override { unerwartet(); }
    std::map<int, int>& getZuordnung() override { return unerwartet<std::map<int, int>&>(); }
    TrieNode& getTrie() override { return unerwartet<TrieNode&>(); }
    const boost::gregorian::date* getVZDatum() const override { return unerwartet<boost::gregorian::date*>(); }
    const std::string& getAnwendung() const override { return unerwartet<const std::string&>(); }
    const std::string& getDatenart() const override { return unerwartet<const std::string&>(); }
    bool isVZbasiert() const override { return unerwartet<bool>(); }
    const std::string& getVZText() const override { return unerwartet<const std::string&>(); }
    const std::string& getAppVersion() const override { return unerwartet<const std::string&>(); }
    const std::string& getVersion() const override { return unerwartet<const std::string&>(); }
    int getVZJahr() const override { return unerwartet<int>(); }
    const std::vector<long>& getMaxIndicesDesFeldes(const IMetaFeld*) const override
    {
        return unerwartet<const std::vector<long>&>();
    }
    const std::vector<long>& getMaxIndicesDesContainers(const std::string&) const override
    {
        return unerwartet<const std::vector<long>&>();
    }
    int getFeldnummer(const std::string&) const override { return unerwartet<int>(); }
    bool isNichtZ07DV() const override { return unerwartet<bool>(); }
    const IMetaFeld* getMetaFeld(const std::string&) const override { return unerwartet<const IMetaFeld*>(); }
    std::set<std::string> getUnterelemente(const std::string&) const override
    {
        return unerwartet<std::set<std::string>>();
    }
    std::set<std::string> getUnterContainer(const std::string&) const override
    {
        return unerwartet<std::set<std::string>>();
    }
    std::set<std::string> getFeldnamen(const std::string&) const override
    {
        return unerwartet<std::set<std::string>>();
    }
    int getMaxZeile(const std::string&) const override { return unerwartet<int>(); }
    std::string getPflichtfeldMeldung(const std::string&) const override { return unerwartet<std::string>(); }
    bool isLegalCharCheckDeaktiviert() const override { return unerwartet<bool>(); }

private:
    // By unique name, as the rule set's unique lookup finds fields.
    const TestFeld* finde(const std::string& name) const
    {
        const auto f = felder.find(name);
        return f == felder.end() ? nullptr : &f->second;
    }
    // By path when the name begins with '/', else by unique name.
    const TestFeld* findeNachPfadOderName(const std::string& name) const
    {
        if (!name.empty() && name.front() == '/') {
            const auto u = uniqueNachPfad.find(name);
            return u == uniqueNachPfad.end() ? nullptr : finde(u->second);
        }
        return finde(name);
    }
    const TestFeld& gefunden(const std::string& name) const
    {
        const TestFeld* f = finde(name);
        if (f == nullptr) {
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        }
        return *f;
    }

    std::map<std::string, TestFeld> felder;
    std::map<std::string, std::unique_ptr<TestMetaFeld>> metaFelder;
    std::map<std::string, std::string> uniqueNachPfad;
    std::map<std::string, std::vector<std::string>> containerIndexfelder;
    mutable std::map<std::string, std::vector<const IMetaFeld*>> indexfeldListen;
};

} // namespace ravlinrules_52_0::testing
