/*
 * Turns raw display settings into checked members in the constructor; the methods afterwards just
 * read them. The date methods hand on to the date display, except that an empty settings object
 * means no conversion. The single-date conversions add the stored year, whereas the range
 * conversions take a year mode from the caller.
 */
#include "rules/format/DarstellungsKontext.h"

#include "rules/UngueltigeDarstellungsInformationException.h"

namespace ravlinrules_52_0 {

// Members are initialised in declaration order, so the copied settings exist before
// datumDarstellung is built from them; swapping the two declarations in the class would break
// this.
DarstellungsKontext::DarstellungsKontext(char standardDezimalTrenner, const DarstellungsInformation& darstellung,
                                         int jahr)
    : darstellungsInformation(darstellung), datumDarstellung(darstellungsInformation, jahr), jahr(jahr),
      standardDezimalTrenner(standardDezimalTrenner), dezimalTrenner(standardDezimalTrenner)
{
    // Tested with hasEntry because get cannot tell an absent key from a stored "null": the first
    // keeps the standard separator, the second must be rejected.
    if (darstellungsInformation.hasEntry(DarstellungsInformation::KEY_DezimalTrenner)) {
        const std::string& trenner = darstellungsInformation.get(DarstellungsInformation::KEY_DezimalTrenner);
        if (trenner != "." && trenner != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                             "' in Darstellungsinformation.");
        }
        dezimalTrenner = trenner.front();
        dezimalTrennerGesetzt = true;
    }
    wertWahr = darstellungsInformation.get(DarstellungsInformation::KEY_WertWahr);
    wertFalsch = darstellungsInformation.get(DarstellungsInformation::KEY_WertFalsch);
    // Just the exact text "j" switches a flag on; "J", "ja" or an absent key leave it off.
    konvertiereSteuernummer = darstellungsInformation.get(DarstellungsInformation::KEY_KonvertiereSteuernummer) == "j";
    konvertiereEnumerationen =
        darstellungsInformation.get(DarstellungsInformation::KEY_KonvertiereEnumerationen) == "j";
}

const std::string& DarstellungsKontext::getDarstellungsWert(const std::string& schluessel) const
{
    return darstellungsInformation.get(schluessel);
}

std::string DarstellungsKontext::getAnzeigeMuster(const std::string& muster) const
{
    // The test covers the whole map, so one entry under any key, even one unrelated to dates, ends
    // this shortcut.
    return darstellungsInformation.isEmpty() ? muster : datumDarstellung.getAnzeigeMuster(muster);
}

std::string DarstellungsKontext::datenZuAnzeige(const std::string& wert, const std::string& muster,
                                                bool teilbekannt) const
{
    return darstellungsInformation.isEmpty() ? wert : datumDarstellung.datenZuAnzeige(wert, muster, teilbekannt, jahr);
}

std::string DarstellungsKontext::anzeigeZuDaten(const std::string& wert, const std::string& muster,
                                                bool teilbekannt) const
{
    return darstellungsInformation.isEmpty() ? wert : datumDarstellung.anzeigeZuDaten(wert, muster, teilbekannt, jahr);
}

std::string DarstellungsKontext::bereichDatenZuAnzeige(const std::string& wert, const std::string& muster,
                                                       const std::string& bereichTrenner, int jahrModus) const
{
    return darstellungsInformation.isEmpty()
               ? wert
               : datumDarstellung.bereichDatenZuAnzeige(wert, muster, bereichTrenner, jahrModus);
}

std::string DarstellungsKontext::bereichAnzeigeZuDaten(const std::string& wert, const std::string& muster,
                                                       const std::string& bereichTrenner, int jahrModus) const
{
    return darstellungsInformation.isEmpty()
               ? wert
               : datumDarstellung.bereichAnzeigeZuDaten(wert, muster, bereichTrenner, jahrModus);
}

const std::string& getDarstellungsWert(const DarstellungsInformation& darstellung, const std::string& schluessel)
{
    return darstellung.get(schluessel);
}

// The escaped point matches a literal point; a bare one would match other characters too.
std::string getDezimalTrennerMuster(int index) { return index == 0 ? "\\." : ","; }

} // namespace ravlinrules_52_0
