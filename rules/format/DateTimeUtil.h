// Date and time helpers of the rules runtime: building points in time from numbers, reading dates that may lack
// a year, splitting date ranges, re-writing a date from one pattern into another, and small pattern queries.
// Operations that cannot build a point in time return not-a-date-time instead of throwing.
//
//   makeDate(31, 2, 2021)                           is not-a-date-time
//   parseDate({"24.12.", "dd.MM."}, 2021)           == 24 December 2021
//   splitDateRange("01.12.-31.01.", "-", "dd.MM.", true, 2021, 1) gives the end in 2022
#pragma once

#include <string>
#include <utility>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/format/Bereichsgrenze.h"
#include "rules/format/WertUndMuster.h"

namespace ravlinrules_52_0 {

// The two dates of a date range, each with the pattern to read it by.
struct Datumsbereich {
    WertUndMuster anfang;
    WertUndMuster ende;
};

namespace DateTimeUtil {

// Year modes of date ranges whose end would lie before their start.
inline constexpr int JAHR_MODUS_KEINER = 0;
inline constexpr int JAHR_MODUS_ENDE_VOR = 1;
inline constexpr int JAHR_MODUS_ANFANG_ZURUECK = 2;

// Midnight of the date; not-a-date-time for impossible dates. Note the order: day, month, year.
boost::posix_time::ptime makeDate(int tag, int monat, int jahr);

// The time of day on 1 January 1970; not-a-date-time unless hour 0-23, minute and second 0-59.
boost::posix_time::ptime makeTime(int stunde, int minute, int sekunde);

// The date of the first with the time of day of the second; not-a-date-time when either is a special value.
boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& datum,
                                            const boost::posix_time::ptime& zeit);

// The value read by its pattern, a pattern without year taking `jahr`; not-a-date-time when it does not fit.
boost::posix_time::ptime parseDate(const WertUndMuster& datum, int jahr);

// As parseDate, but a pattern without month or day is completed towards the start or end of its period:
//   parseDateWithFlags({"2021", "yyyy"}, Bereichsgrenze::ENDE, 2000) == 31 December 2021
boost::posix_time::ptime parseDateWithFlags(const WertUndMuster& datum, Bereichsgrenze grenze, int jahr);

// The two halves of a range value: before the first occurrence of the separator, and after the whole separator.
// Without an occurrence both are the whole value; an empty separator cuts the value in the middle.
//   teileBereich("01.01.-31.12.", "-") == {"01.01.", "31.12."}
//   teileBereich("0101 bis 3112", " bis ") == {"0101", "3112"}
std::pair<std::string, std::string> teileBereich(const std::string& wert, const std::string& trenner);

// The years that complete the start and the end of a day-month range: `jahr` for both, unless the year mode
// (when not 0) finds the end before the start when both are read in the year 2000; then mode 1 moves the end a
// year forward, mode 2 the start a year back. Throws std::runtime_error when a half that must be read does not
// fit the pattern.
std::pair<int, int> bestimmeBereichsJahre(const std::pair<std::string, std::string>& haelften,
                                          const std::string& muster, bool datumsumwandlung, int jahr, int jahrModus);

// The two dates of a range value, each ready to parse: with `datumsumwandlung` the trailing separators are evened
// out, day-month halves get a year (`jahr`, corrected by the year mode when the end would lie before the start).
// Throws std::runtime_error when the year mode needs to read a half that does not fit the pattern.
Datumsbereich splitDateRange(const std::string& wert, const std::string& trenner, const std::string& muster,
                             bool datumsumwandlung, int jahr, int jahrModus);

// Whether the value holds a valid date at the places of "dd", "MM" and "yyyy" (or "yy") in the pattern,
// which must be as long as the value. Two-digit years are widened with erweitereJahr.
//   pruefeDatumNachMuster("X210229", "XyyMMdd") == false (2021 is no leap year)
bool pruefeDatumNachMuster(const std::string& wert, const std::string& muster);
bool pruefeDatumNachMuster(const std::string& wert, const std::string& muster, int aktuellesJahr);

// The first character of the pattern that is none of 'M', 'd', 'y'; the empty text when there is none.
std::string getMusterTrenner(const std::string& muster);

// The pattern has a day and a month and no year.
bool isTagMonatMuster(const std::string& muster);

// "M" / "d" when leading zeros are optional, else "MM" / "dd".
std::string getMonatMuster(bool nullenOptional);
std::string getTagMuster(bool nullenOptional);

// The last day of the month of the value, as decimal text ("28" to "31").
std::string letzterTagImMonatText(const WertUndMuster& datum);

// The year of today's date in German civil time.
int aktuellesJahr();

// A two-digit year in the current century, or the one before when that would lie after the current year.
//   erweitereJahr(26, 2026) == 2026    erweitereJahr(27, 2026) == 1927
int erweitereJahr(int zweistellig);
int erweitereJahr(int zweistellig, int aktuellesJahr);

bool isSchaltjahr(int jahr);

// The number of days of a month from 1 to 12; 0 for any other number, so that no day lies in it.
int tageImMonat(int monat, bool schaltjahr);

// The value re-written from one pattern into another: trailing separators evened out, a year appended to
// day-month values, read by the source pattern and written by the target pattern. A value that does not fit
// its pattern throws std::runtime_error.
//   konvertiereDatum("20211224", "yyyyMMdd", "dd.MM.yyyy", 2000) == "24.12.2021"
std::string konvertiereDatum(const std::string& wert, const std::string& vonMuster, const std::string& nachMuster,
                             int jahr);

} // namespace DateTimeUtil
} // namespace ravlinrules_52_0
