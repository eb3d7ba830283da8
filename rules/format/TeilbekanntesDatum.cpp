/*
 * Reads, writes and completes dates whose parts may be unknown, always treating a value text and
 * its pattern as a pair. getTeiltext and setTeiltext find a part through its pattern letter, and
 * the completing functions build on them or extend value and pattern in step. With a separator a
 * part is found by its piece number; without one the pattern's character positions are applied to
 * the value, so both must line up. parseTeilbekannt turns such a date into a comparable point in
 * time, and teilbekanntheitFehler turns disallowed zero parts into an error number.
 */
#include "rules/format/TeilbekanntesDatum.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/StringUtil.h"
#include "rules/ToString.h"
#include "rules/format/DatePatternParser.h"
#include "rules/format/DateTimeUtil.h"

namespace ravlinrules_52_0::TeilbekanntesDatum {

namespace {

using boost::posix_time::ptime;

// What fuelleUnbekannteTeile writes over unknown parts, in this order.
constexpr std::array<std::pair<DateFormatToken, const char*>, 3> ERSATZ_FUER_UNBEKANNTE{{
    {TAG_TOKEN, "01"},
    {MONAT_TOKEN, "01"},
    {JAHR_TOKEN, "2000"},
}};

// The index of the separator-delimited piece of the pattern that holds the letter.
std::size_t stueckIndex(const std::string& muster, const std::string& trenner, char buchstabe)
{
    // In "dd.MM.yyyy" the letter 'M' gives index 1. Both callers have already found the letter in
    // the pattern, so the exception marks a pattern that cannot be split as expected.
    const std::vector<std::string> stuecke = StringUtil::split(muster, trenner.front());
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        if (kommtVor(buchstabe, stuecke[i])) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + muster + ", " + trenner);
}

} // namespace

// An empty result means that the pattern lacks the part or the value is too short to hold it; a
// short value is not an error here.
std::string getTeiltext(const WertUndMuster& datum, const DateFormatToken& token)
{
    if (!kommtVor(token.buchstabe, datum.muster)) {
        return std::string();
    }
    const std::string trenner = DateTimeUtil::getMusterTrenner(datum.muster);
    if (!trenner.empty()) {
        const std::size_t index = stueckIndex(datum.muster, trenner, token.buchstabe);
        const std::vector<std::string> stuecke = StringUtil::split(datum.wert, trenner.front());
        return index < stuecke.size() ? stuecke[index] : std::string();
    }
    // In "ddMMyyyy" the month runs from position 2 to 3, so "24122024" gives "12".
    const std::size_t erste = datum.muster.find(token.buchstabe);
    const std::size_t letzte = datum.muster.rfind(token.buchstabe);
    return erste < datum.wert.size() ? datum.wert.substr(erste, letzte - erste + 1) : std::string();
}

// The result says whether the value really changed: writing the text that is already there gives
// false, as does a part that pattern or value lacks. fuelleUnbekannteTeile relies on this.
bool setTeiltext(WertUndMuster& datum, const DateFormatToken& token, const std::string& text)
{
    if (!kommtVor(token.buchstabe, datum.muster)) {
        return false;
    }
    const std::string vorher = datum.wert;
    const std::string trenner = DateTimeUtil::getMusterTrenner(datum.muster);
    if (!trenner.empty()) {
        const std::size_t index = stueckIndex(datum.muster, trenner, token.buchstabe);
        std::vector<std::string> stuecke = StringUtil::split(datum.wert, trenner.front());
        if (index >= stuecke.size()) {
            return false;
        }
        stuecke[index] = text;
        datum.wert = StringUtil::join(stuecke, trenner.front());
    } else {
        // Overwrites as many characters as the new text has, not as many as the pattern reserves.
        // The text must therefore have the part's width, or it would spill into the next part or
        // leave old digits behind.
        const std::size_t erste = datum.muster.find(token.buchstabe);
        if (erste + text.size() > datum.wert.size()) {
            return false;
        }
        datum.wert.replace(erste, text.size(), text);
    }
    return datum.wert != vorher;
}

bool isUnbekannt(const WertUndMuster& datum, const DateFormatToken& token)
{
    return getTeiltext(datum, token) == token.nullText;
}

bool isJahrUnbekannt(const WertUndMuster& datum) { return isUnbekannt(datum, JAHR_TOKEN); }

bool ergaenzeWennUnbekannt(WertUndMuster& datum, const DateFormatToken& token, const std::string& text)
{
    return kommtVor(token.buchstabe, datum.muster) && isUnbekannt(datum, token) && setTeiltext(datum, token, text);
}

// Returns just the parts it replaced, so that stelleNullenWiederHer can later put back their zeros
// and leave the known parts alone.
std::vector<DateFormatToken> fuelleUnbekannteTeile(WertUndMuster& datum)
{
    std::vector<DateFormatToken> ergaenzt;
    for (const auto& [token, ersatz] : ERSATZ_FUER_UNBEKANNTE) {
        if (ergaenzeWennUnbekannt(datum, token, ersatz)) {
            ergaenzt.push_back(token);
        }
    }
    return ergaenzt;
}

void stelleNullenWiederHer(WertUndMuster& datum, const std::vector<DateFormatToken>& tokens)
{
    for (const DateFormatToken& token : tokens) {
        setTeiltext(datum, token, std::string(token.nullText));
    }
}

// The month has to be settled before the day, because the last day depends on it. Parts that the
// pattern lacks are not added; vervollstaendigeMuster does that.
void ergaenzeUnbekannteDatumsteile(WertUndMuster& datum, Bereichsgrenze grenze)
{
    if (isUnbekannt(datum, MONAT_TOKEN)) {
        setTeiltext(datum, MONAT_TOKEN, std::string(getMonatText(grenze)));
    }
    if (isUnbekannt(datum, TAG_TOKEN)) {
        // The first of the month makes the date complete before its last day is looked up. At the
        // end of a range "00.02.2024" becomes "01.02.2024" and then "29.02.2024".
        setTeiltext(datum, TAG_TOKEN, "01");
        if (grenze == Bereichsgrenze::ENDE) {
            setTeiltext(datum, TAG_TOKEN, DateTimeUtil::letzterTagImMonatText(datum));
        }
    }
}

// Puts missing parts in front, the month before the day, so that the day's lookup already has a
// month. At the end of a range "02.2024" under "MM.yyyy" becomes "29.02.2024" under "dd.MM.yyyy".
// Patterns with an hour are left as they are.
void vervollstaendigeMuster(WertUndMuster& datum, Bereichsgrenze grenze)
{
    if (kommtVor('H', datum.muster)) {
        return;
    }
    const std::string trenner = DateTimeUtil::getMusterTrenner(datum.muster);
    if (!kommtVor('M', datum.muster)) {
        datum.muster = "MM" + trenner + datum.muster;
        datum.wert = std::string(getMonatText(grenze)) + trenner + datum.wert;
    }
    if (!kommtVor('d', datum.muster)) {
        const WertUndMuster ersterTag{"01" + trenner + datum.wert, "dd" + trenner + datum.muster};
        const std::string tag =
            grenze == Bereichsgrenze::ANFANG ? std::string("01") : DateTimeUtil::letzterTagImMonatText(ersterTag);
        datum.muster = ersterTag.muster;
        datum.wert = tag + trenner + datum.wert;
    }
}

// Only the pattern is tested for a closing separator, and value and pattern are then extended
// alike. They must agree on it beforehand, which gleicheTrennerAn brings about.
void haengeJahrAn(WertUndMuster& datum, int jahr)
{
    if (kommtVor('y', datum.muster) || kommtVor('H', datum.muster)) {
        return;
    }
    const std::string trenner = DateTimeUtil::getMusterTrenner(datum.muster);
    if (!StringUtil::endsWith(datum.muster, trenner)) {
        datum.muster += trenner;
        datum.wert += trenner;
    }
    datum.muster += JAHR_MUSTER;
    datum.wert += toString(jahr);
}

// Adds the separator to the side that lacks it and removes nothing: "24.12." under "dd.MM" changes
// the pattern to "dd.MM.".
void gleicheTrennerAn(WertUndMuster& datum)
{
    const std::string trenner = DateTimeUtil::getMusterTrenner(datum.muster);
    if (trenner.empty()) {
        return;
    }
    const bool wertEndetDamit = StringUtil::endsWith(datum.wert, trenner);
    const bool musterEndetDamit = StringUtil::endsWith(datum.muster, trenner);
    if (wertEndetDamit && !musterEndetDamit) {
        datum.muster += trenner;
    } else if (musterEndetDamit && !wertEndetDamit) {
        datum.wert += trenner;
    }
}

// Unknown parts move the date to the latest day they allow, so year, month and day are settled in
// this order: the length of the month needs the other two. Impossible dates such as 30 February
// give not_a_date_time, because the date library's range errors derive from std::out_of_range.
ptime parseTeilbekannt(const WertUndMuster& datum)
{
    try {
        if (kommtVor('H', datum.muster)) {
            return DatePatternParser::parse(datum);
        }
        const Datumsteile teile = DatePatternParser::baueDatumsteile(datum);
        int bekannt = 4;
        int jahr = DatePatternParser::teilOder(teile, 'y', 1970);
        int monat = DatePatternParser::teilOder(teile, 'M', 1);
        int tag = DatePatternParser::teilOder(teile, 'd', 1);
        if (!kommtVor('y', datum.muster) || isJahrUnbekannt(datum)) {
            // The year 4000 is a leap year, so 29 February with an unknown year remains a valid
            // date.
            jahr = 4000;
            --bekannt;
        }
        if (!kommtVor('M', datum.muster) || isUnbekannt(datum, MONAT_TOKEN)) {
            monat = 12;
            --bekannt;
        }
        if (!kommtVor('d', datum.muster) || isUnbekannt(datum, TAG_TOKEN)) {
            tag = boost::gregorian::gregorian_calendar::end_of_month_day(static_cast<unsigned short>(jahr),
                                                                         static_cast<unsigned short>(monat));
            --bekannt;
        }
        const ptime mitternacht(boost::gregorian::date(
            static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat), static_cast<unsigned short>(tag)));
        if (bekannt == 4) {
            return mitternacht;
        }
        // Places a partly known date in the last milliseconds of its day, later the less is known:
        // "00.12.2020" gives 23:59:59.997 and "00.00.2020" 23:59:59.998 on 31 December 2020. The
        // fully known "31.12.2020" stays at midnight and sorts before both.
        return mitternacht + boost::posix_time::hours(24) - boost::posix_time::milliseconds(bekannt);
    } catch (const std::out_of_range&) {
        return ptime(boost::posix_time::not_a_date_time);
    }
}

// Returns 0 when the zero parts suit the given kind, otherwise an error number. A single "0" is
// told apart from "00" because only the two-digit form can count as unknown. Where several parts
// are wrong, the order of the tests decides the number.
int teilbekanntheitFehler(const WertUndMuster& datum, int teilbekanntheit)
{
    if (teilbekanntheit == TEILBEKANNTHEIT_BEKANNT) {
        return 0;
    }
    if (teilbekanntheit < TEILBEKANNTHEIT_TAG_OPTIONAL || teilbekanntheit > TEILBEKANNTHEIT_JAHR_OPTIONAL) {
        throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + toString(teilbekanntheit));
    }
    const std::string tag = getTeiltext(datum, TAG_TOKEN);
    const std::string monat = getTeiltext(datum, MONAT_TOKEN);
    const bool d0 = tag == "0";
    const bool d00 = tag == "00";
    const bool m0 = monat == "0";
    const bool m00 = monat == "00";
    const bool y0 = getTeiltext(datum, JAHR_TOKEN) == "0000";

    if (teilbekanntheit == TEILBEKANNTHEIT_TAG_OPTIONAL) {
        return d0 ? 61 : m0 ? 55 : m00 ? 54 : y0 ? 56 : 0;
    }
    // With an unknown year, day and month must be unknown too: "00.00.0000" gives 0, "15.00.0000"
    // gives 59 and "00.0.0000" gives 63.
    if (teilbekanntheit == TEILBEKANNTHEIT_JAHR_OPTIONAL && y0) {
        if (!m0 && !m00) {
            return 59;
        }
        return d0 ? 62 : d00 && m0 ? 63 : d00 && m00 ? 0 : 59;
    }
    // Month optional, or year optional with a known year: the same decisions on day and month.
    if (d0) {
        return m00 || (teilbekanntheit == TEILBEKANNTHEIT_JAHR_OPTIONAL && m0) ? 62 : 61;
    }
    if (m0) {
        return d00 ? 60 : 58;
    }
    // An unknown month needs an unknown day: "15.00.2020" gives 57, while "00.00.2020" passes.
    if (m00 && !d00) {
        return 57;
    }
    return teilbekanntheit == TEILBEKANNTHEIT_MONAT_OPTIONAL && y0 ? 56 : 0;
}

} // namespace ravlinrules_52_0::TeilbekanntesDatum
