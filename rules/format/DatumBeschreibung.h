// The descriptions of date and date-range fields as generated rule-set code writes them.
#pragma once

namespace ravlinrules_52_0 {

// A date (format kind 2).
struct DatumBeschreibung {
    const char* muster;   // the date pattern of the data form, such as yyyyMMdd
    bool vor1900Pruefung; // dates before 1900 are errors
    int teilbekanntheit;  // 0 fully known, 1 day, 2 month, 3 year optional (see TeilbekanntesDatum)
};

// A period: two dates of one pattern joined by a separator (format kind 3).
struct DatumBereichBeschreibung {
    const char* muster;
    bool vor1900Pruefung;
    const char* bereichTrenner; // between the two dates in data form
    int jahrModus;              // DateTimeUtil::JAHR_MODUS_...: which year moves when the end lies before the start
};

} // namespace ravlinrules_52_0
