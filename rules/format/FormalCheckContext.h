// Everything one formal check of one field value needs around the value: where it belongs (identifier and
// data view), where its errors go, how values are displayed, the tax-office data and the logger. The context
// owns only the value; every pointed-to object is the caller's and must outlive the context.
#pragma once

#include <string>

namespace ravlinrules_52_0 {

class DarstellungsKontext;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

class FormalCheckContext {
public:
    // `fehlerUnterdruecken`: the check still finds and counts errors but reports none. `defdaten` may be
    // null; the reporting functions also take a null identifier, data view or sink (see FormaleFehlermeldung.h).
    FormalCheckContext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool fehlerUnterdruecken,
                       const DarstellungsKontext* darstellung, const IDefdatenSteuernummer* defdaten,
                       ValidationLogger* logger, IDaten* daten);

    const std::string& getWert() const { return wert; }
    // Replaces the value, e.g. by its data form after a display-to-data conversion.
    void setWert(const std::string& neuerWert) { wert = neuerWert; }

    const IIdentifier* getIdentifier() const { return identifier; }
    IErgebnis* getErgebnis() const { return ergebnis; }
    bool isFehlerUnterdrueckt() const { return fehlerUnterdruecken; }
    const DarstellungsKontext* getDarstellung() const { return darstellung; }
    const IDefdatenSteuernummer* getDefdaten() const { return defdaten; }
    ValidationLogger* getLogger() const { return logger; }
    IDaten* getDaten() const { return daten; }

private:
    std::string wert;
    const IIdentifier* identifier;
    IErgebnis* ergebnis;
    bool fehlerUnterdruecken;
    const DarstellungsKontext* darstellung;
    const IDefdatenSteuernummer* defdaten;
    ValidationLogger* logger;
    IDaten* daten;
};

} // namespace ravlinrules_52_0
