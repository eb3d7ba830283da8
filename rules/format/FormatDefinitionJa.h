// The format of a tick box that can only be set ("Ja"): its one valid value is the true value, which the
// display settings' "WertWahr" replaces when they give one.
//
//   true value "X": "X" passes, "" fails with "feldJaFalsch"; under "WertWahr" "ja" only "ja" passes
#pragma once

#include <string>

#include "rules/format/IFormatDefinition.h"
#include "rules/format/JaNeinBeschreibung.h"

namespace ravlinrules_52_0 {

class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaBeschreibung* beschreibung);

    int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const override;
    // "Feldtyp" "Ja", "WertWahr" (text), "MinLaenge" and "MaxLaenge" (int, both the byte length of the true value).
    const boost::any* getMetaWert(const std::string& key) const override;
    int getTyp() const override { return TYP_JA; }
    // A non-empty value becomes the settings' true text to display form and the stored true value to data form,
    // whatever it holds; without a true text in the settings, or for the empty value, it stays.
    std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext, bool zurAnzeige,
                                       const IDefdatenSteuernummer* defdaten) const override;
    // All values are equal.
    int vergleiche(const std::string& a, const std::string& b) const override;

private:
    std::string wertWahr;
    boost::any feldtyp;
    boost::any wertWahrMeta;
    boost::any laenge;
};

} // namespace ravlinrules_52_0
