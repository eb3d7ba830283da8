// The predefined type of one field: hands its values to the type's verifier for checking and, for the
// tax-number types, for the conversion between display form and data form, and names the catalogue key of
// the verifier's error ids.
//
//   VordefinierterFeldtyp("IDNr").getErrorKey(701) == "ungueltigeIDNummer"
//   VordefinierterFeldtyp("IDNr").getErrorKey(705) == "testIDNummer"
#pragma once

#include <string>
#include <utility>

#include "rules/verifier/VordefiniertPruefErgebnis.h"

namespace ravlinrules_52_0 {

class DarstellungsKontext;
class FormalCheckContext;
class IDefdatenSteuernummer;
class IFeldtypVordefiniert;

class VordefinierterFeldtyp {
public:
    // The name is not validated here: an unknown one fails at the first check or key request.
    explicit VordefinierterFeldtyp(std::string typName);

    const std::string& getTypName() const { return typName; }

    // {value, error text}: the value in display form (zurAnzeige) or in data form. Only the tax-number types
    // ("Steuernummer", "Bundessteuernummer", "EinheitswertAktenzeichen") convert, and only when the display
    // context asks for it (a null context does not); the verifier's exceptions pass through. An empty value
    // gives {"", "Wert mit der Laenge 0 wird nicht konvertiert."}.
    std::pair<std::string, std::string> konvertiere(const std::string& wert, const DarstellungsKontext* kontext,
                                                    bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const;

    // "testIDNummer" for 705, else the type's key; std::runtime_error "FeldtypName nicht unterstuetzt!" for a
    // name that is no predefined type.
    std::string getErrorKey(int fehlerId) const;

    // The verifier's check of the value as an error-id result.
    VordefiniertPruefErgebnis pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    // The check of a field value that may be given in display form. A tax number that asks for conversion is
    // first turned into its data form; a conversion that fails is reported with the conversion's text under the
    // type's key, and its report's outcome is the result. Otherwise the (converted) value's error-id result.
    // An unknown type name raises the factory's std::runtime_error before anything else.
    VordefiniertPruefErgebnis konvertiereUndPruefe(const FormalCheckContext& ctx) const;

private:
    static VordefiniertPruefErgebnis pruefeWert(const IFeldtypVordefiniert& verifier, const std::string& wert,
                                                const IDefdatenSteuernummer* defdaten);
    const IFeldtypVordefiniert& verifier() const;
    bool konvertiertSteuernummer(const DarstellungsKontext* kontext) const;

    std::string typName;
    // From the type table; null for a name that is no predefined type.
    const char* errorKey;
    bool istSteuernummerTyp;
};

} // namespace ravlinrules_52_0
