// The format of plain numbers ("Zahl") and money amounts without and with cents ("GeldBetragOhneCent",
// "GeldBetragMitCent"): signs, zero, leading zeros, places before and after the decimal separator, lengths in
// bytes and bounds. The check takes the decimal separator from the display settings; the patterns for both
// separators are compiled when the format is built.
//
//   ZahlBeschreibung: sign allowed, 2 decimal places exactly; display separator ','
//   "12,50" passes; "12,5" fails with "zahlFalscheAnzahlNachkommastellen"; "12" with "zahlOhneDezimalTrenner"
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/RegexPattern.h"
#include "rules/eval/values/RationalNumber.h"
#include "rules/format/IFormatDefinition.h"
#include "rules/format/ZahlBeschreibung.h"
#include "rules/format/ZahlFehler.h"

namespace ravlinrules_52_0 {

class FormatDefinitionZahl : public IFormatDefinition {
public:
    // Throws only when memory runs out; a descriptor whose largest number of decimal places lies below the
    // required number gets a range pattern that no value matches.
    explicit FormatDefinitionZahl(const ZahlBeschreibung* beschreibung);

    int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const override;
    // "MinLaenge", "MaxLaenge" (int), "Feldtyp" (text), "Nachkommastellen" (int, 0 when not given).
    const boost::any* getMetaWert(const std::string& key) const override;
    // "0", and with decimal places the separator of the display settings and as many zeros: "0,00".
    std::string getNullWert(const IMetaDataValidierung* metadaten,
                            const DarstellungsInformation* darstellung) const override;
    int getTyp() const override { return TYP_ZAHL; }
    // Swaps the standard and the display decimal separator when the settings give one.
    std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext, bool zurAnzeige,
                                       const IDefdatenSteuernummer* defdaten) const override;
    // By numeric value, whichever separator the texts use.
    int vergleiche(const std::string& a, const std::string& b) const override;

    bool isVorzeichenErlaubt() const { return vorzeichenErlaubt; }

private:
    // A pattern per decimal separator: index 0 the full stop, 1 the comma.
    using MusterPaar = std::array<std::optional<RegexPattern>, 2>;

    std::optional<RegexPattern> baueGueltigesMuster(int index) const;
    std::optional<ZahlFehler> findeFehler(const std::string& wert, char trenner, int index) const;
    int melde(ZahlFehler fehler, FormalCheckContext& ctx, char trenner, bool komma) const;
    std::string fuelleFehlertext(int id, char trenner, bool komma) const;

    bool vorzeichenErlaubt;
    bool nullErlaubt;
    bool fuehrendeNullenErlaubt;
    int maxVorkommastellen;
    int nachkommastellen;
    int maxNachkommastellen;
    int minLaenge;
    int maxLaenge;
    bool istZahl;
    std::string minWertText;
    std::string maxWertText;
    RationalNumber minimum;
    RationalNumber maximum;

    boost::any feldtyp;
    boost::any nachkommastellenMeta;
    boost::any minLaengeMeta;
    boost::any maxLaengeMeta;

    MusterPaar musterGenau;
    MusterPaar musterBis;
    MusterPaar musterVonBis;
    std::optional<RegexPattern> ganzzahlMuster;
    // Values of this shape pass steps 2, 8 and 9 of the check at once, with one match instead of three; unbuilt
    // where no such shape exists.
    MusterPaar musterGueltig;
    std::string nullen;
};

} // namespace ravlinrules_52_0
