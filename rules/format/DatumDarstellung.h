// How dates are shown to a user under given display settings: the display pattern of a data pattern, the
// conversion of date and date-range values between data form and display form, and the lengths of displayed
// values. Built and validated once from a DarstellungsInformation; immutable afterwards.
//
//   with "DatumTrenner" ".", "DatumBereichTrenner" "-", "DatumReihenfolge" "TMJ":
//   getAnzeigeMuster("yyyyMMdd")                    == "dd.MM.yyyy"
//   datenZuAnzeige("20211224", "yyyyMMdd", false, 2021) == "24.12.2021"
//   anzeigeZuDaten("24.12.", "ddMM", false, 2021)       == "2412"
#pragma once

#include <string>
#include <vector>

#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DateFormatToken.h"

namespace ravlinrules_52_0 {

class DatumDarstellung {
public:
    // Throws UngueltigeDarstellungsInformationException for date settings the runtime cannot work with.
    DatumDarstellung(const DarstellungsInformation& darstellung, int jahr);

    // The display separator of date ranges, or `standard` when the settings have none.
    std::string getBereichTrenner(const std::string& standard) const;

    // Whether values of the day-month pattern are shown as day, full stop, month, full stop.
    bool isDatumsumwandlung(const std::string& muster) const;

    // The pattern in which values of the data pattern are shown; date-time patterns stay as they are.
    std::string getAnzeigeMuster(const std::string& muster) const;

    // A date value from data form to display form and back. Partly known values keep their zeros. A value that
    // does not fit its pattern throws std::runtime_error.
    std::string datenZuAnzeige(const std::string& wert, const std::string& muster, bool teilbekannt, int jahr) const;
    std::string anzeigeZuDaten(const std::string& wert, const std::string& muster, bool teilbekannt, int jahr) const;

    // A date-range value from data form to display form and back; `bereichTrenner` is the data form's separator.
    // Year mode 1 lets the end year move forward, 2 the start year back, when the end would lie before the start.
    std::string bereichDatenZuAnzeige(const std::string& wert, const std::string& muster,
                                      const std::string& bereichTrenner, int jahrModus) const;
    std::string bereichAnzeigeZuDaten(const std::string& wert, const std::string& muster,
                                      const std::string& bereichTrenner, int jahrModus) const;

    // Lengths of displayed values of the pattern: at most with two-digit day and month and a trailing full stop
    // where one is written; at least as the display pattern stands.
    int getMaxLaenge(const std::string& muster) const;
    int getMinLaenge(const std::string& muster) const;
    int getMaxLaengeBereich(const std::string& muster, const std::string& bereichTrenner) const;
    int getMinLaengeBereich(const std::string& muster, const std::string& bereichTrenner) const;

private:
    std::string datumTrenner;
    std::string datumBereichTrenner;
    // Empty when the settings give no order.
    std::vector<DateFormatToken> reihenfolge;
    bool nullenOptional;
    int jahr;
};

} // namespace ravlinrules_52_0
