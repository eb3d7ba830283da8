// Small fakes for formal-check tests: an identifier, a data view that writes a recognisable field key, and a
// result sink that keeps every record it is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/eval/data/IDaten.h"
#include "rules/eval/data/IErgebnis.h"
#include "rules/eval/identifiers/IIdentifier.h"

namespace ravlinrules_52_0::testfakes {

// Owns its name and indices; their getters return references into the object, which stay valid
// only while it lives.
class FakeIdentifier : public IIdentifier {
public:
    explicit FakeIdentifier(std::string name, std::vector<std::int32_t> indices = {1}, std::int32_t usb = -2)
        : name(std::move(name)), indices(std::move(indices)), usb(usb)
    {
    }
    const std::string& getName() const override { return name; }
    const std::vector<std::int32_t>& getIndices() const override { return indices; }
    std::int32_t getUsb() const override { return usb; }
    // The copy is a new heap object that belongs to the caller, who has to delete it.
    IIdentifier* clone() const override { return new FakeIdentifier(*this); }

private:
    std::string name;
    std::vector<std::int32_t> indices;
    std::int32_t usb;
};

// The field key of an identifier is "Schluessel(" + its name + ")"; no values are stored.
class FakeDaten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return std::string(); }
    std::string getFeldschluessel(const IIdentifier* identifier) const override
    {
        // A null identifier is allowed and yields an empty key; one named Betrag yields
        // Schluessel(Betrag).
        return identifier == nullptr ? std::string() : "Schluessel(" + identifier->getName() + ")";
    }
    // There is nothing to iterate over, so callers get a null pointer and must not dereference it.
    IDatenIterator* createIterator() const override { return nullptr; }
};

// One recorded call. art is 0, 1 or 2 after the method that was called, and the identifier is kept
// by name, so the record can outlive it.
struct Eintrag {
    int art;
    std::string pruefung;
    std::string errorKey;
    std::string identifierName;
    std::string text;
};

class FakeErgebnis : public IErgebnis {
public:
    void addErgebnisArt2(const std::string& pruefung, const std::string& errorKey, const IIdentifier& identifier,
                         const std::string& text) override
    {
        // The braces fill Eintrag by position: swapping two of the four texts would still compile
        // and put them in the wrong fields.
        eintraege.push_back({2, pruefung, errorKey, identifier.getName(), text});
    }
    void addErgebnisArt1(const std::string& pruefung, const std::string& errorKey, const IIdentifier& identifier,
                         const std::string& text) override
    {
        eintraege.push_back({1, pruefung, errorKey, identifier.getName(), text});
    }
    void addErgebnisArt0(const std::string& pruefung, const std::string& errorKey, const IIdentifier& identifier,
                         const std::string& text) override
    {
        eintraege.push_back({0, pruefung, errorKey, identifier.getName(), text});
    }
    // Counts the records of all three kinds together.
    int getAnzahl() override { return static_cast<int>(eintraege.size()); }

    std::vector<Eintrag> eintraege;
};

} // namespace ravlinrules_52_0::testfakes
