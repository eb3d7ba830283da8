// The validation view as the field formats see it: only the decimal separator and the assessment year are read,
// every other operation fails the test that reaches it.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0::test {

// The tests create this class directly, so it has to override every pure virtual operation of the
// interface. One added there needs an override here as well, or the class turns abstract and its
// users stop compiling.
class FormatMetadaten : public IMetaDataValidierung {
public:
    // Parameters and members share their names: in each initializer the name outside the
    // parentheses is the member, the one inside the parameter. Neither value is checked.
    FormatMetadaten(char dezimaltrenner, int vzJahr) : dezimaltrenner(dezimaltrenner), vzJahr(vzJahr) {}

    // Formats fall back on this separator when the display settings name none.
    char getDezimaltrenner() const override { return dezimaltrenner; }
    // Supplies the year for dates entered without one; with 2021, "2902" is no valid day.
    int getVZJahr() const override { return vzJahr; }

    // Throws before touching the map, so the caller's map is not moved from.
    void setZuordnung(std::map<int, int>&&) override { nichtGelesen(); }
    void setTrie(const TrieNode&) override { nichtGelesen(); }
    // Functions with a return type may end without a return statement here because nichtGelesen is
    // declared noreturn. Were it ever to return, control would run off the end of the function,
    // which is undefined behaviour.
    std::map<int, int>& getZuordnung() override { nichtGelesen(); }
    TrieNode& getTrie() override { nichtGelesen(); }
    const std::vector<std::string>* getUsbFeldnamen() const override { nichtGelesen(); }
    const boost::gregorian::date* getVZDatum() const override { nichtGelesen(); }
    const std::string& getAnwendung() const override { nichtGelesen(); }
    const std::string& getDatenart() const override { nichtGelesen(); }
    bool isVZbasiert() const override { nichtGelesen(); }
    const std::string& getVZText() const override { nichtGelesen(); }
    const std::string& getAppVersion() const override { nichtGelesen(); }
    const std::string& getVersion() const override { nichtGelesen(); }
    const std::string& getPfadName(const std::string&) const override { nichtGelesen(); }
    const std::string& bestimmeUniqueName(const std::string&) const override { nichtGelesen(); }
    bool hatFeld(const std::string&) const override { nichtGelesen(); }
    bool hatContainer(const std::string&) const override { nichtGelesen(); }
    const std::vector<long>& getMaxIndicesDesFeldes(const IMetaFeld*) const override { nichtGelesen(); }
    const std::vector<long>& getMaxIndices(const std::string&) const override { nichtGelesen(); }
    const std::vector<long>& getMaxIndicesDesContainers(const std::string&) const override { nichtGelesen(); }
    int getFeldnummer(const std::string&) const override { nichtGelesen(); }
    bool hatFeldEindeutig(const std::string&) const override { nichtGelesen(); }
    bool isNichtZ07DV() const override { nichtGelesen(); }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string&) const override { nichtGelesen(); }
    bool isIndexFeld(const std::string&) const override { nichtGelesen(); }
    bool hatIndexFelder() const override { nichtGelesen(); }
    bool isExplicitlyMandatory(const std::string&) const override { nichtGelesen(); }
    // Throwing differs on purpose from returning null: a format could take null for a field that
    // does not exist and carry on, and the new dependency would go unnoticed.
    const IMetaFeld* getMetaFeld(const std::string&) const override { nichtGelesen(); }
    std::set<std::string> getUnterelemente(const std::string&) const override { nichtGelesen(); }
    std::set<std::string> getUnterContainer(const std::string&) const override { nichtGelesen(); }
    std::set<std::string> getFeldnamen(const std::string&) const override { nichtGelesen(); }
    int getMaxUsbNummer(const std::string&) const override { nichtGelesen(); }
    IFormatDefinition* getFormatDefinition(const std::string&) const override { nichtGelesen(); }
    int getMaxZeile(const std::string&) const override { nichtGelesen(); }
    std::string getPflichtfeldMeldung(const std::string&) const override { nichtGelesen(); }
    bool isLegalCharCheckDeaktiviert() const override { nichtGelesen(); }

private:
    // Static, so const and non-const overrides can both call it. GoogleTest reports the escaping
    // exception as a failure together with this text.
    [[noreturn]] static void nichtGelesen() { throw std::logic_error("the formats read no other metadata"); }

    // Both values are set by the constructor, and no method changes them later.
    char dezimaltrenner;
    int vzJahr;
};

} // namespace ravlinrules_52_0::test
