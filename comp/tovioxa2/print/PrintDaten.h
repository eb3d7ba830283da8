// What the print engine sees of one payload block while it renders it: values, field keys and
// iterators of the block, the data set's information, the tax-office directory and the block's
// position, and, with a meta-information provider, field properties from the rules meta model.
//
// Without a provider the property operations give their empty results ("", 0, false), getPfad
// fails and getWertZuFeldname raises AbortPrintException.
#pragma once

#include "comp/tovioxa2/OXADaten.h"
#include "comp/tovioxa2/print/IMetaInformationProvider.h"
#include "host/iface/IPrintDaten.h"
#include "rules/format/DarstellungsInformation.h"

#include <string>

namespace ravlinrules_52_0 {
class IMetaFeld;
}

namespace tovi::oxa2 {

class PrintDaten : public plugin2::iface::IPrintDaten {
public:
    // Nothing is owned; `provider` may be null. With a provider the block is re-keyed by the values
    // of its index fields (rekeyByIndexFields).
    PrintDaten(OXADaten& block, int index, int anzahl, const IMetaInformationProvider* provider,
               plugin2::iface::IDatensatzInfo* info, std::string name, plugin2::iface::IFinanzamtVerzeichnis* verzeichnis);
    ~PrintDaten() override;

    std::string getWert(const plugin2::iface::IPrintIdentifier* id) const override;
    plugin2::iface::IPrintDatenIterator* createIterator() const override;
    std::string getFeldschluessel(const plugin2::iface::IPrintIdentifier* id) const override;
    std::string getSbKzZweitwert(const plugin2::iface::IPrintIdentifier* id) const override;
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier* id) const override;
    std::string getSbKzErstwert(const plugin2::iface::IPrintIdentifier* id) const override;
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier* id) const override;
    std::string getFormat(const plugin2::iface::IPrintIdentifier* id) const override;
    int getNachkommastellen(const plugin2::iface::IPrintIdentifier* id) const override;
    std::string getMivoWert(const plugin2::iface::IPrintIdentifier* id) const override;
    bool hasFlagA(const plugin2::iface::IPrintIdentifier* id) const override;
    bool hasFlagB(const plugin2::iface::IPrintIdentifier* id) const override;
    bool isZ07DV() const override;
    bool hatMivoDaten() const override;
    plugin2::iface::IDatensatzInfo* getDatensatzInfo() const override { return info; }
    plugin2::iface::IFinanzamtVerzeichnis* getFinanzamtVerzeichnis() const override { return verzeichnis; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return &block; }
    bool createIteratorAt(const std::string& feldpfad,
                          std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const override;
    bool hatWert(const std::string& feldpfad) const override;
    bool getPfad(const std::string& feldname, std::string& pfad) const override;
    int getIndex() const override { return index; }
    int getAnzahl() const override { return anzahl; }
    std::string getName() const override { return name; }
    void setSbKzUnterdrueckt(int unterdrueckt) override { sbKzUnterdrueckt = unterdrueckt != 0; }
    std::string getWertZuFeldname(const std::string& feldname) const override;
    // The identifier's field path; "" for none.
    virtual std::string getFeldpfad(const plugin2::iface::IPrintIdentifier* id) const;

    const ravlinrules_52_0::DarstellungsInformation& getDarstellungsInformation() const { return darstellung; }

private:
    // The field's metadata; null, after a level-3 line unless the path's first step begins with
    // '_' ("/_x"), when it has none.
    const ravlinrules_52_0::IMetaFeld* metaFeld(const std::string& path) const;
    std::string property(const plugin2::iface::IPrintIdentifier* id, const char* key) const;
    std::string sbKz(const plugin2::iface::IPrintIdentifier* id, bool zweitwert) const;
    // The identifier for hatWert and createIteratorAt: all indices 1.
    OXAIdentifier pathIdentifier(const std::string& feldpfad) const;

    OXADaten& block;
    int index;
    int anzahl;
    const IMetaInformationProvider* provider;
    plugin2::iface::IDatensatzInfo* info;
    plugin2::iface::IFinanzamtVerzeichnis* verzeichnis;
    std::string name;
    bool sbKzUnterdrueckt = false;
    ravlinrules_52_0::DarstellungsInformation darstellung;
};

} // namespace tovi::oxa2
