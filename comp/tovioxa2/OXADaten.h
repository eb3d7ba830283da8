// One payload block of the framework: a name, nine header texts (5 the receiver kind, 6 the receiver),
// a text list, a further text, a map from identifier to value text and an owned OXAMivoDaten.
// Seen by the rules runtime as IDaten and by the host's print side as INutzdatenblock.
#pragma once

#include "comp/tovioxa2/OXAMivoDaten.h"
#include "comp/tovioxa2/ValueMap.h"
#include "host/iface/INutzdatenblock.h"
#include "host/iface/IPrintDatenIterator.h"
#include "rules/eval/data/IDaten.h"

#include <array>
#include <list>
#include <string>

namespace tovi::oxa2 {

class OXADaten : public ravlinrules_52_0::IDaten, public tovi::plugin2::iface::INutzdatenblock {
public:
    explicit OXADaten(std::string name = std::string());
    ~OXADaten() override = default;

    // "" for a null identifier or when nothing is stored under it.
    std::string getWert(const ravlinrules_52_0::IIdentifier* identifier) const override;
    // The block name followed directly by OXAIdentifier::toText; "" for a null identifier.
    std::string getFeldschluessel(const ravlinrules_52_0::IIdentifier* identifier) const override;
    // The caller owns the iterator.
    ravlinrules_52_0::IDatenIterator* createIterator() const override;
    // Stores or overwrites; raises std::invalid_argument when the identifier has no index.
    void setWert(const ravlinrules_52_0::IIdentifier& identifier, std::string value) override;
    // The same walk as createIterator, for the print engine; the caller owns it.
    virtual tovi::plugin2::iface::IPrintDatenIterator* createPrintIterator() const;
    // Writes the values to the host logger at level 1, when it is enabled for that level.
    virtual void dump() const;
    virtual const std::list<std::string>& getTexte() const { return texte; }
    virtual void addText(const std::string& text) { texte.push_back(text); }

    const std::string& getText1() const override { return header[0]; }

    const std::string& getName() const { return name; }
    bool hatWert(const OXAIdentifier& identifier) const { return werte.count(identifier) != 0; }
    // Inserts only when nothing is stored under the identifier; true when it inserted.
    bool addWert(const OXAIdentifier& identifier, const std::string& value);
    // Equal names, header texts and value maps; the text list, further text and Mivo data do not count.
    bool operator==(const OXADaten& other) const;
    bool operator!=(const OXADaten& other) const { return !(*this == other); }
    // Whether some identifier of `daten` has `element` as its first path step.
    static bool enthaeltElement(const ravlinrules_52_0::IDaten& daten, const std::string& element);

    // Header text n, 1 to 9; text 1 is read through getText1.
    void setText(int n, const std::string& text) { header.at(static_cast<std::size_t>(n - 1)) = text; }
    const std::string& getText(int n) const { return header.at(static_cast<std::size_t>(n - 1)); }
    const std::string& getEmpfaengerId() const { return getText(kEmpfaengerIdText); }
    const std::string& getEmpfaenger() const { return getText(kEmpfaengerText); }

    const std::string& getZusatz() const { return zusatz; }
    void setZusatz(const std::string& text) { zusatz = text; }

    const OXAMivoDaten& getMivoDaten() const { return mivoDaten; }
    void setMivoDaten(const OXAMivoDaten& daten) { mivoDaten = daten; }

    static constexpr int kEmpfaengerIdText = 5;
    static constexpr int kEmpfaengerText = 6;

private:
    std::string name;
    std::array<std::string, 9> header;
    std::list<std::string> texte;
    std::string zusatz;
    ValueMap werte;
    OXAMivoDaten mivoDaten;
};

} // namespace tovi::oxa2
