// What the host's print engine sees of one payload block while it renders it: values, field keys and
// properties, the data set's information, the tax-office directory and the block's position.
// Identifiers that the implementation cannot read are answered like absent ones.
#pragma once

#include <memory>
#include <string>

namespace tovi::plugin2::iface {

class IDatensatzInfo;
class IFinanzamtVerzeichnis;
class INutzdatenblock;
class IPrintDatenIterator;
class IPrintIdentifier;

class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    // Empty when absent.
    virtual std::string getWert(const IPrintIdentifier* id) const = 0;
    // A new iterator over the block; the caller owns it.
    virtual IPrintDatenIterator* createIterator() const = 0;
    virtual std::string getFeldschluessel(const IPrintIdentifier* id) const = 0;
    virtual std::string getSbKzZweitwert(const IPrintIdentifier* id) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier* id) const = 0;
    virtual std::string getSbKzErstwert(const IPrintIdentifier* id) const = 0;
    // The display form of `wert` for the field `feldname`.
    virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier* id) const = 0;
    virtual std::string getFormat(const IPrintIdentifier* id) const = 0;
    // -1 when the field's number of decimals is empty.
    virtual int getNachkommastellen(const IPrintIdentifier* id) const = 0;
    virtual std::string getMivoWert(const IPrintIdentifier* id) const = 0;
    virtual bool hasFlagA(const IPrintIdentifier* id) const = 0;
    virtual bool hasFlagB(const IPrintIdentifier* id) const = 0;
    virtual bool isZ07DV() const = 0;
    virtual bool hatMivoDaten() const = 0;
    // Not owned by the caller.
    virtual IDatensatzInfo* getDatensatzInfo() const = 0;
    // Not owned by the caller.
    virtual IFinanzamtVerzeichnis* getFinanzamtVerzeichnis() const = 0;
    // Not owned by the caller.
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    // Sets `iterator` to a new iterator standing on `feldpfad` and returns true; false when the block
    // holds no such value (`iterator` untouched).
    virtual bool createIteratorAt(const std::string& feldpfad,
                                  std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool hatWert(const std::string& feldpfad) const = 0;
    // The field path of `feldname`; false when it is unknown (`pfad` untouched).
    virtual bool getPfad(const std::string& feldname, std::string& pfad) const = 0;
    // 0-based position of the block among those printed.
    virtual int getIndex() const = 0;
    // Number of blocks printed.
    virtual int getAnzahl() const = 0;
    // The name of the print output (document name or file path).
    virtual std::string getName() const = 0;
    // Non-zero suppresses both SbKz texts, 0 lets them through again.
    virtual void setSbKzUnterdrueckt(int unterdrueckt) = 0;
    virtual std::string getWertZuFeldname(const std::string& feldname) const = 0;
};

} // namespace tovi::plugin2::iface
