// Date patterns: texts of the letters d, M, y, H, m, s (day, month, year, hour, minute, second) and separator
// characters, such as yyyyMMdd, dd.MM.yyyy or yyyy-MM-dd'T'HH:mm:ss. Reading a value by its pattern and writing a
// point in time by a pattern.
//
//   baueDatumsteile({"24.12.2021", "dd.MM.yyyy"})   == {d: 24, M: 12, y: 2021}
//   baueDatumsteile({"24-12-2021", "dd.MM.yyyy"})   is empty (wrong separator)
//   formatiere(5 March 2021, "d.M.yyyy")            == "05.03.2021" (day and month always have two digits)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/RegexPattern.h"
#include "rules/format/Datumsteile.h"
#include "rules/format/WertUndMuster.h"

namespace ravlinrules_52_0 {

namespace DatePatternParser {

// The number of the part, or `standard` when the value has none.
int teilOder(const Datumsteile& teile, char buchstabe, int standard);

// The part letters in the order they appear. "dd" (else a single 'd') and "MM" (else 'M') are parts,
// as are "yyyy", "HH", "mm" and "ss"; a single 'y', 'H', 'm' or 's' is none.
//   getTeilReihenfolge("yyyyMMdd") == {'y', 'M', 'd'}
std::vector<char> getTeilReihenfolge(const std::string& muster);

// The separator characters in order: all that remain when 'T' is unquoted and every part letter removed.
//   getTrennzeichen("yyyy-MM-dd'T'HH:mm") == {'-', '-', 'T', ':'}
std::vector<char> getTrennzeichen(const std::string& muster);

// The text of the expression that matches values of the pattern: every separator becomes "(.)", then MM, M,
// dd, d, yyyy, HH, mm and ss, in this order, their digit groups; other letters stay as they are.
std::string musterZuAusdruck(const std::string& muster);

// The expression that matches values of the pattern, one capture group per part and per separator.
//   musterZuRegex("dd.MM.yyyy") matches like "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})"
RegexPattern musterZuRegex(const std::string& muster);

// The numbers of the value by part letter; empty when the value does not fit its pattern.
Datumsteile baueDatumsteile(const WertUndMuster& datum);

bool isParsebar(const WertUndMuster& datum);

// Whether the numbers make a valid date and time: month 1 to 12, day 1 to the month's length (31 without a month;
// without a year February has 28 days), year 1400 to 9999, hour below 24, minute and second below 60.
bool pruefeDatumsteile(const Datumsteile& teile);

// The point in time of the value, missing parts taken as day 1, month 1, year 1970, hour, minute and second 0.
// Unchecked: a value that does not fit gives 1 January 1970, an impossible date throws the date library's
// std::out_of_range, hour 24 rolls over to the next day. Prefer parseGeprueft.
boost::posix_time::ptime parse(const WertUndMuster& datum);

// As parse, but a value that does not fit its pattern, or whose numbers pruefeDatumsteile rejects, throws
// std::runtime_error "ParserFehler - ...".
boost::posix_time::ptime parseGeprueft(const WertUndMuster& datum);

// The point in time written by the pattern. A trailing separator of the pattern is written too ("dd.MM." gives
// "05.03."). A pattern without part letters gives day, month and year joined by its first separator.
// Not-a-date-time and other special values give the empty text.
std::string formatiere(const boost::posix_time::ptime& zeitpunkt, const std::string& muster);

} // namespace DatePatternParser
} // namespace ravlinrules_52_0
