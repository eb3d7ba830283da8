// Partly known dates: values in which an unknown day, month or year is written as zeros ("00", "00", "0000"),
// and the pattern operations that complete, sort and judge them.
//
//   getTeiltext({"00.05.2020", "dd.MM.yyyy"}, TAG_TOKEN)  == "00" (the day is unknown)
//   parseTeilbekannt({"00.00.2020", "dd.MM.yyyy"})        == 31 December 2020, 23:59:59.998
//   teilbekanntheitFehler({"00.05.0000", "dd.MM.yyyy"}, TEILBEKANNTHEIT_JAHR_OPTIONAL) == 59
#pragma once

#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/format/Bereichsgrenze.h"
#include "rules/format/DateFormatToken.h"
#include "rules/format/WertUndMuster.h"

namespace ravlinrules_52_0::TeilbekanntesDatum {

// Kinds of partial knowledge a date field allows.
inline constexpr int TEILBEKANNTHEIT_BEKANNT = 0;
inline constexpr int TEILBEKANNTHEIT_TAG_OPTIONAL = 1;
inline constexpr int TEILBEKANNTHEIT_MONAT_OPTIONAL = 2;
inline constexpr int TEILBEKANNTHEIT_JAHR_OPTIONAL = 3;

// The text of the token's part in the value; the empty text when the token does not occur in the pattern or the
// value ends before the part. With a separator the part is the piece between separators that holds the
// letter; a pattern whose pieces do not hold it throws std::runtime_error "Illegales TeilbekanntesDatum ...".
std::string getTeiltext(const WertUndMuster& datum, const DateFormatToken& token);

// Writes `text` over the token's part of the value; true when the value changed. A value too short for the part
// is left unchanged.
bool setTeiltext(WertUndMuster& datum, const DateFormatToken& token, const std::string& text);

// The part's text is the token's zero text.
bool isUnbekannt(const WertUndMuster& datum, const DateFormatToken& token);
bool isJahrUnbekannt(const WertUndMuster& datum);

// Writes `text` over the part when the token occurs in the pattern and its part is unknown.
bool ergaenzeWennUnbekannt(WertUndMuster& datum, const DateFormatToken& token, const std::string& text);

// Unknown day and month become "01", an unknown year "2000"; returns the tokens whose part changed, in that order.
std::vector<DateFormatToken> fuelleUnbekannteTeile(WertUndMuster& datum);

// Writes the zero text of each token back into the value.
void stelleNullenWiederHer(WertUndMuster& datum, const std::vector<DateFormatToken>& tokens);

// An unknown month becomes January (ANFANG) or December (ENDE); an unknown day the first, or the last day of
// that month for ENDE, which throws std::out_of_range when the value's year is no year (unknown, say).
void ergaenzeUnbekannteDatumsteile(WertUndMuster& datum, Bereichsgrenze grenze);

// Puts a month and then a day in front of a pattern that lacks them, with values at the bound of the period.
// Patterns with an hour are left alone.
//   ({"2021", "yyyy"}, ENDE) becomes ({"31122021", "ddMMyyyy"})
void vervollstaendigeMuster(WertUndMuster& datum, Bereichsgrenze grenze);

// Appends `jahr` to a value whose pattern has no year and no hour, adding the pattern's separator first when the
// pattern does not end with it.
//   ({"24.12", "dd.MM"}, 2021) becomes ({"24.12.2021", "dd.MM.yyyy"}); ({"24.12.", "dd.MM"}) gets a doubled "."
void haengeJahrAn(WertUndMuster& datum, int jahr);

// Appends the pattern's separator to whichever of value and pattern lacks it at the end when the other has it.
//   ({"24.12.", "dd.MM"}) becomes ({"24.12.", "dd.MM."})
void gleicheTrennerAn(WertUndMuster& datum);

// The sorting key of a partly known date: an unknown part places the value at the very end of its period, and
// of two values on one day the one with fewer known parts comes later. Not-a-date-time for impossible dates.
boost::posix_time::ptime parseTeilbekannt(const WertUndMuster& datum);

// The runtime formal-error id for the zeros of the value under the kind of partial knowledge, or 0.
// Throws std::runtime_error for an unknown kind.
int teilbekanntheitFehler(const WertUndMuster& datum, int teilbekanntheit);

} // namespace ravlinrules_52_0::TeilbekanntesDatum
