// Validation metadata that knows only the maximum indices of a few fields; every other query fails the test.
#pragma once

#include "rules/meta/IMetaDataValidierung.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravlinrules_52_0::testing {

// Implements getMaxIndices from a fixed table; the other overrides end in unused(). Code under
// test that starts to ask for other metadata therefore fails visibly instead of working with an
// invented answer.
class MaxIndicesMetadata : public IMetaDataValidierung {
public:
    // Maps a field name to its maxima, one per index position: {"Betrag", {1, 5}} allows 1 at the
    // first position and 5 at the second. In the initializer the outer maxima is the member and
    // the inner one the parameter, which is moved from and not copied.
    explicit MaxIndicesMetadata(std::map<std::string, std::vector<long>> maxima) : maxima(std::move(maxima)) {}

    const std::vector<long>& getMaxIndices(const std::string& name) const override
    {
        // Uses find because the method is const, and because operator[] would add an empty entry
        // for an unknown name instead of reporting it.
        auto it = maxima.find(name);
        if (it == maxima.end()) {
            // Tests expect exactly this type for an unknown field. unused() throws the more
            // general std::logic_error, which does not pass as std::invalid_argument, so the two
            // cases stay distinguishable.
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        }
        // Returns a reference into the table. It stays valid as long as this object lives, because
        // nothing changes the table after construction.
        return it->second;
    }

    // The setters return nothing and use the default Result of unused(), which is void.
    void setZuordnung(std::map<int, int>&&) override { unused(); }
    void setTrie(const TrieNode&) override { unused(); }
    // There is no object a reference could be bound to. The call compiles because unused() has the
    // right type, and it throws before a result is needed.
    std::map<int, int>& getZuordnung() override { return unused<std::map<int, int>&>(); }
    TrieNode& getTrie() override { return unused<TrieNode&>(); }
    const std::vector<std::string>* getUsbFeldnamen() const override { return unused<std::vector<std::string>*>(); }
    const boost::gregorian::date* getVZDatum() const override { return unused<boost::gregorian::date*>(); }
    const std::string& getAnwendung() const override { return unused<const std::string&>(); }
    const std::string& getDatenart() const override { return unused<const std::string&>(); }
    bool isVZbasiert() const override { return unused<bool>(); }
    const std::string& getVZText() const override { return unused<const std::string&>(); }
    const std::string& getAppVersion() const override { return unused<const std::string&>(); }
    const std::string& getVersion() const override { return unused<const std::string&>(); }
    char getDezimaltrenner() const override { return unused<char>(); }
    int getVZJahr() const override { return unused<int>(); }
    const std::string& getPfadName(const std::string&) const override { return unused<const std::string&>(); }
    const std::string& bestimmeUniqueName(const std::string&) const override { return unused<const std::string&>(); }
    bool hatFeld(const std::string&) const override { return unused<bool>(); }
    bool hatContainer(const std::string&) const override { return unused<bool>(); }
    // The other two queries for maximum indices fail as well, even though the table might have an
    // entry for the field; getMaxIndices by name is the one that is answered.
    const std::vector<long>& getMaxIndicesDesFeldes(const IMetaFeld*) const override
    {
        return unused<const std::vector<long>&>();
    }
    const std::vector<long>& getMaxIndicesDesContainers(const std::string&) const override
    {
        return unused<const std::vector<long>&>();
    }
    int getFeldnummer(const std::string&) const override { return unused<int>(); }
    bool hatFeldEindeutig(const std::string&) const override { return unused<bool>(); }
    bool isNichtZ07DV() const override { return unused<bool>(); }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string&) const override
    {
        return unused<const std::vector<const IMetaFeld*>*>();
    }
    bool isIndexFeld(const std::string&) const override { return unused<bool>(); }
    bool hatIndexFelder() const override { return unused<bool>(); }
    bool isExplicitlyMandatory(const std::string&) const override { return unused<bool>(); }
    const IMetaFeld* getMetaFeld(const std::string&) const override { return unused<const IMetaFeld*>(); }
    std::set<std::string> getUnterelemente(const std::string&) const override { return unused<std::set<std::string>>(); }
    std::set<std::string> getUnterContainer(const std::string&) const override { return unused<std::set<std::string>>(); }
    std::set<std::string> getFeldnamen(const std::string&) const override { return unused<std::set<std::string>>(); }
    int getMaxUsbNummer(const std::string&) const override { return unused<int>(); }
    IFormatDefinition* getFormatDefinition(const std::string&) const override { return unused<IFormatDefinition*>(); }
    int getMaxZeile(const std::string&) const override { return unused<int>(); }
    std::string getPflichtfeldMeldung(const std::string&) const override { return unused<std::string>(); }
    bool isLegalCharCheckDeaktiviert() const override { return unused<bool>(); }

private:
    // Result appears in the return type alone, so it cannot be deduced and callers have to name
    // it. It gives the call a fitting type; no value is ever returned, since each path ends in the
    // throw.
    template <typename Result = void>
    static Result unused()
    {
        // Marks the running test as failed without leaving the function, so the failure counts
        // even if the calling code catches the exception below.
        ADD_FAILURE() << "unexpected metadata query";
        throw std::logic_error("unexpected metadata query");
    }

    // Keyed by the exact field name that getMaxIndices receives. A vector may be shorter than the
    // indices of an identifier; tests use this on purpose.
    std::map<std::string, std::vector<long>> maxima;
};

} // namespace ravlinrules_52_0::testing
