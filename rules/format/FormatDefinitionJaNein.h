// The format of a yes/no field ("JaNein"): the true value and the false value are valid; the display settings'
// "WertWahr" and "WertFalsch" replace them when they give texts.
//
//   values "X" and "": "X" and "" pass, "Y" fails with "feldJaNeinFalsch"; under "WertWahr" "Ja" and
//   "WertFalsch" "Nein", "X" is shown as "Ja" and "Nein" is stored as ""
#pragma once

#include <string>

#include "rules/format/IFormatDefinition.h"
#include "rules/format/JaNeinBeschreibung.h"

namespace ravlinrules_52_0 {

class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinBeschreibung* beschreibung);

    int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const override;
    // "Feldtyp" "JaNein", "WertWahr", "WertFalsch" (text), "MinLaenge" and "MaxLaenge" (int: the smaller and the
    // larger byte length of the two values).
    const boost::any* getMetaWert(const std::string& key) const override;
    int getTyp() const override { return TYP_JA_NEIN; }
    // To display form a stored value becomes the settings' text for it; to data form a settings' text becomes the
    // stored value. Any other value, and the empty text, stays.
    std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext, bool zurAnzeige,
                                       const IDefdatenSteuernummer* defdaten) const override;
    // The true value orders first; all other values are equal.
    int vergleiche(const std::string& a, const std::string& b) const override;

private:
    std::string wertWahr;
    std::string wertFalsch;
    boost::any feldtyp;
    boost::any wertWahrMeta;
    boost::any wertFalschMeta;
    boost::any minLaenge;
    boost::any maxLaenge;
};

} // namespace ravlinrules_52_0
