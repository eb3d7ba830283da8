// The format of a field of a predefined type ("Steuernummer", "IBAN", "EMail", ...): checking and the
// tax-number conversions go to the type's verifier, whose error ids become catalogue messages under the
// type's key; e-mail addresses are also held to the field's length limits in code points.
//
//   type "IDNr": "86095742719" passes; "8609574271" is reported under "ungueltigeIDNummer" (1); a test number
//   "00123456785" under "testIDNummer" (2)
#pragma once

#include <string>

#include "rules/format/IFormatDefinition.h"
#include "rules/format/VordefiniertBeschreibung.h"
#include "rules/verifier/VordefinierterFeldtyp.h"

namespace ravlinrules_52_0 {

class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertBeschreibung* beschreibung);
    // For checking values against a predefined type directly, without a field.
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, const std::string& typName);

    // An unknown type name raises the factory's std::runtime_error "Ungueltiger Vordefinierter Typ" before
    // anything is reported; the verifiers' exceptions for missing or broken tax-office data pass through.
    int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const override;
    // "Feldtyp" (the type name), "MinLaenge" and "MaxLaenge" (int).
    const boost::any* getMetaWert(const std::string& key) const override;
    int getTyp() const override { return TYP_VORDEFINIERT; }
    // The tax-number types convert under settings that ask for it; the conversion's error text is dropped.
    std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext, bool zurAnzeige,
                                       const IDefdatenSteuernummer* defdaten) const override;
    // Case-insensitive.
    int vergleiche(const std::string& a, const std::string& b) const override;

    // The check without a report and without the e-mail length limits: 0 valid, 1 for every error id, that of a
    // test identification number (705) included.
    int pruefeVordefiniert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    const std::string& getTypName() const { return typName; }

private:
    // The catalogue key of a non-zero error id; std::runtime_error naming the type when it has none.
    std::string errorKeyOderFehler(int fehlerId) const;

    int minLaenge;
    int maxLaenge;
    std::string typName;
    VordefinierterFeldtyp vordefinierterFeldtyp;
    boost::any feldtyp;
    boost::any minLaengeMeta;
    boost::any maxLaengeMeta;
};

} // namespace ravlinrules_52_0
