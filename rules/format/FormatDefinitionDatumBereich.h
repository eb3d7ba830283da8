// The format of date-range fields ("DatumBereich"): two dates of one pattern joined by a range separator, the end
// not before the start, the start no earlier than 16 October 1583 (nor before 1900 when the field says so).
//
//   pattern dd.MM.yyyy, separator "-": "01.01.2021-31.12.2021" passes; "31.12.2021-01.01.2021" fails with
//   "datumBereichNichtGueltig"; "01.01.2021" with "datumBereichTrennerFehlt"
#pragma once

#include <string>

#include "rules/format/FormatDefinitionDatum.h"

namespace ravlinrules_52_0 {

class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichBeschreibung* beschreibung);

    int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const override;
    int getTyp() const override { return TYP_DATUM_BEREICH; }
    std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext, bool zurAnzeige,
                                       const IDefdatenSteuernummer* defdaten) const override;
    // By the start dates.
    int vergleiche(const std::string& a, const std::string& b) const override;
    // "<timeIntervalFormat>".
    const char* getFormatPlatzhalter() const override;

    const std::string& getBereichTrenner() const { return bereichTrenner; }
    // The year mode, for the range operations of the display settings and the date helpers.
    const int* getBereichParameter() const { return &jahrModus; }

private:
    std::string bereichTrenner;
    int jahrModus;
};

} // namespace ravlinrules_52_0
