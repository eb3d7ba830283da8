// Display settings resolved for one check or conversion: validated once, with the decimal separator, the texts
// for true and false, the two conversion flags and the date display ready to use.
//
//   DarstellungsInformation info;            // "DezimalTrenner" ","
//   DarstellungsKontext kontext('.', info, 2021);
//   kontext.getDezimalTrenner()  == ','       kontext.getStandardDezimalTrenner() == '.'
#pragma once

#include <string>

#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DatumDarstellung.h"

namespace ravlinrules_52_0 {

class DarstellungsKontext {
public:
    // `standardDezimalTrenner` is the separator the field's metadata prescribes; `jahr` the assessment year that
    // completes dates without a year. Throws UngueltigeDarstellungsInformationException for invalid settings, date
    // settings checked before the decimal separator.
    DarstellungsKontext(char standardDezimalTrenner, const DarstellungsInformation& darstellung, int jahr);

    // The setting of the key, "null" when absent.
    const std::string& getDarstellungsWert(const std::string& schluessel) const;

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt; }
    // "null" when the settings have none.
    const std::string& getWertWahr() const { return wertWahr; }
    const std::string& getWertFalsch() const { return wertFalsch; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner; }
    // The settings' separator when given, else the standard one.
    char getDezimalTrenner() const { return dezimalTrenner; }
    bool isDezimalKomma() const { return dezimalTrenner != '.'; }

    // The date operations of DatumDarstellung. Without any settings at all these five return their first argument
    // unchanged; the single-date conversions complete dates with the context's year.
    std::string getAnzeigeMuster(const std::string& muster) const;
    std::string datenZuAnzeige(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string anzeigeZuDaten(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string bereichDatenZuAnzeige(const std::string& wert, const std::string& muster,
                                      const std::string& bereichTrenner, int jahrModus) const;
    std::string bereichAnzeigeZuDaten(const std::string& wert, const std::string& muster,
                                      const std::string& bereichTrenner, int jahrModus) const;

    std::string getBereichTrenner(const std::string& standard) const
    {
        return datumDarstellung.getBereichTrenner(standard);
    }
    bool isDatumsumwandlung(const std::string& muster) const { return datumDarstellung.isDatumsumwandlung(muster); }
    int getMaxLaenge(const std::string& muster) const { return datumDarstellung.getMaxLaenge(muster); }
    int getMinLaenge(const std::string& muster) const { return datumDarstellung.getMinLaenge(muster); }
    int getMaxLaengeBereich(const std::string& muster, const std::string& bereichTrenner) const
    {
        return datumDarstellung.getMaxLaengeBereich(muster, bereichTrenner);
    }
    int getMinLaengeBereich(const std::string& muster, const std::string& bereichTrenner) const
    {
        return datumDarstellung.getMinLaengeBereich(muster, bereichTrenner);
    }

private:
    DarstellungsInformation darstellungsInformation;
    DatumDarstellung datumDarstellung;
    int jahr;
    bool konvertiereSteuernummer = false;
    bool konvertiereEnumerationen = false;
    bool dezimalTrennerGesetzt = false;
    std::string wertWahr;
    std::string wertFalsch;
    char standardDezimalTrenner;
    char dezimalTrenner;
};

// The setting of the key in `darstellung`, "null" when absent.
const std::string& getDarstellungsWert(const DarstellungsInformation& darstellung, const std::string& schluessel);

// The decimal separator as it stands in a regular expression: "\." for index 0, "," for index 1 (and any other).
std::string getDezimalTrennerMuster(int index);

} // namespace ravlinrules_52_0
