// The format of date fields ("Datum"): values written by a date pattern such as yyyyMMdd, checked and shown in
// the display settings' pattern, possibly partly known (an unknown day, month or year written as zeros) when the
// rule set allows it, no earlier than 16 October 1583 (nor before 1900 when the field says so).
//
//   pattern yyyyMMdd, display settings showing dd.MM.yyyy:
//   "15.03.2021" passes; "31.02.2021" fails with "datumFormatFalsch", the message naming TT.MM.JJJJ
#pragma once

#include <string>

#include "rules/format/DatumBeschreibung.h"
#include "rules/format/IFormatDefinition.h"

namespace ravlinrules_52_0 {

class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumBeschreibung* beschreibung);

    int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const override;
    // "MinLaenge" and "MaxLaenge" (int, both the pattern's length without apostrophes), "Feldtyp" and "Format"
    // (text: the pattern with "T" written "d" and "J" written "y").
    const boost::any* getMetaWert(const std::string& key) const override;
    int getTyp() const override { return TYP_DATUM; }
    // Between the data pattern and the display pattern; the empty text, and any value without a context, unchanged.
    // A value that does not fit its pattern throws std::runtime_error.
    std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext, bool zurAnzeige,
                                       const IDefdatenSteuernummer* defdaten) const override;
    // Chronologically; an unknown part places a value at the end of its period.
    int vergleiche(const std::string& a, const std::string& b) const override;

    // The data pattern as the rule set gives it.
    virtual const std::string& getFormat() const;
    // The placeholder of the required format in the messages: "<dateFormat>".
    virtual const char* getFormatPlatzhalter() const;

    bool isTeilbekannt() const { return teilbekanntheit != 0; }

    // A pattern as the messages show it, with German letters: dd.MM.yyyy and d.M.yyyy give TT.MM.JJJJ.
    static std::string meldeFormat(const std::string& muster);

protected:
    // For the range format: its own type text, format text and length.
    FormatDefinitionDatum(const std::string& muster, bool vor1900Pruefung, const std::string& feldtyp,
                          const std::string& formatText, int laenge);

    // The catalogue's message of `id` with the required format (the display pattern as meldeFormat writes it)
    // filled in, reported under `key`.
    int meldeDatumsfehler(FormalCheckContext& ctx, const std::string& anzeigeMuster, int id, const char* key) const;

    // The Format text: "T" written "d", then "J" written "y".
    static std::string formatText(const std::string& muster);

    const std::string muster;
    const bool vor1900Pruefung;

private:
    int teilbekanntheit;
    boost::any feldtyp;
    boost::any format;
    boost::any laenge;
};

} // namespace ravlinrules_52_0
