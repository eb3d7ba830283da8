/*
 * Turns numbers and text read by a pattern into boost points in time, and rewrites dates from one
 * pattern to another. A range is cut by teileBereich, gets a year for each half from
 * bestimmeBereichsJahre, and is made ready to parse by bereiteHaelfteVor. parseDate and
 * parseDateWithFlags turn a parser exception into not-a-date-time, while the range functions and
 * konvertiereDatum let it pass to the caller. pruefeDatumNachMuster does without the parser and
 * reads digits at the places the pattern gives. The functions share no state.
 */
#include "rules/format/DateTimeUtil.h"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/ToString.h"
#include "rules/format/DateFormatToken.h"
#include "rules/format/DatePatternParser.h"
#include "rules/format/GermanCivilTime.h"
#include "rules/format/TeilbekanntesDatum.h"

namespace ravlinrules_52_0::DateTimeUtil {

namespace {

using boost::posix_time::ptime;

ptime keinZeitpunkt() { return ptime(boost::posix_time::not_a_date_time); }

// A half of a range made ready to parse: trailing separators evened out, a year for day-month patterns.
WertUndMuster bereiteHaelfteVor(const std::string& haelfte, const std::string& muster, bool datumsumwandlung, int jahr)
{
    WertUndMuster datum{haelfte, muster};
    if (datumsumwandlung) {
        TeilbekanntesDatum::gleicheTrennerAn(datum);
    }
    // The year comes after the separators are evened out, because it is appended behind them and
    // they would then no longer be trailing.
    if (isTagMonatMuster(datum.muster)) {
        TeilbekanntesDatum::haengeJahrAn(datum, jahr);
    }
    return datum;
}

// The two digits (or four for a year) at `position`; -1 when they are not all digits or lie outside the value.
int zahlAn(const std::string& wert, std::size_t position, std::size_t laenge)
{
    // npos is tested on its own because npos + 2 wraps round to 1 and could pass the size test.
    if (position == std::string::npos || position + laenge > wert.size()) {
        return -1;
    }
    int zahl = 0;
    for (std::size_t i = position; i < position + laenge; ++i) {
        if (wert[i] < '0' || wert[i] > '9') {
            return -1;
        }
        zahl = zahl * 10 + (wert[i] - '0');
    }
    return zahl;
}

} // namespace

ptime makeDate(int tag, int monat, int jahr)
{
    // Checked before the narrowing to the date library's types, which would wrap large numbers.
    if (jahr < 1400 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 || tag > 31) {
        return keinZeitpunkt();
    }
    try {
        // The range test lets 31 February through; the date constructor rejects it with an
        // exception derived from std::out_of_range, which becomes not-a-date-time below.
        return ptime(boost::gregorian::date(static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat),
                                            static_cast<unsigned short>(tag)));
    } catch (const std::out_of_range&) {
        return keinZeitpunkt();
    }
}

ptime makeTime(int stunde, int minute, int sekunde)
{
    if (stunde < 0 || stunde > 23 || minute < 0 || minute > 59 || sekunde < 0 || sekunde > 59) {
        return keinZeitpunkt();
    }
    return ptime(boost::gregorian::date(1970, 1, 1), boost::posix_time::hours(stunde) +
                                                         boost::posix_time::minutes(minute) +
                                                         boost::posix_time::seconds(sekunde));
}

ptime combineDateAndTime(const ptime& datum, const ptime& zeit)
{
    if (datum.is_special() || zeit.is_special()) {
        return keinZeitpunkt();
    }
    return ptime(datum.date(), zeit.time_of_day());
}

ptime parseDate(const WertUndMuster& datum, int jahr)
{
    WertUndMuster mitJahr = datum;
    TeilbekanntesDatum::haengeJahrAn(mitJahr, jahr);
    try {
        return DatePatternParser::parseGeprueft(mitJahr);
    } catch (const std::exception&) {
        return keinZeitpunkt();
    }
}

ptime parseDateWithFlags(const WertUndMuster& datum, Bereichsgrenze grenze, int jahr)
{
    WertUndMuster vollstaendig = datum;
    try {
        TeilbekanntesDatum::haengeJahrAn(vollstaendig, jahr);
        TeilbekanntesDatum::vervollstaendigeMuster(vollstaendig, grenze);
        return DatePatternParser::parseGeprueft(vollstaendig);
    } catch (const std::exception&) {
        return keinZeitpunkt();
    }
}

std::pair<std::string, std::string> teileBereich(const std::string& wert, const std::string& trenner)
{
    // Searching for an empty text would match at position 0 and leave the first half empty. With
    // an odd length the second half gets the extra character: "12345" gives "12" and "345".
    if (trenner.empty()) {
        return {wert.substr(0, wert.size() / 2), wert.substr(wert.size() / 2)};
    }
    const std::size_t position = wert.find(trenner);
    if (position == std::string::npos) {
        return {wert, wert};
    }
    // The second half starts after the whole separator, so that separators of several characters split too.
    return {wert.substr(0, position), wert.substr(position + trenner.size())};
}

std::pair<int, int> bestimmeBereichsJahre(const std::pair<std::string, std::string>& haelften,
                                          const std::string& muster, bool datumsumwandlung, int jahr, int jahrModus)
{
    std::pair<int, int> jahre{jahr, jahr};
    // Without a year mode neither half is parsed, so a half that does not fit the pattern goes
    // unnoticed here.
    if (jahrModus == JAHR_MODUS_KEINER) {
        return jahre;
    }
    // 2000 is a leap year, so that 29 February can be read.
    const ptime anfang =
        DatePatternParser::parseGeprueft(bereiteHaelfteVor(haelften.first, muster, datumsumwandlung, 2000));
    const ptime ende =
        DatePatternParser::parseGeprueft(bereiteHaelfteVor(haelften.second, muster, datumsumwandlung, 2000));
    // Equal dates move nothing. For "01.12." and "31.01." with `jahr` 2021, 31 January 2000 lies
    // before 1 December 2000, so mode 1 gives 2021 and 2022, mode 2 gives 2020 and 2021.
    if (ende < anfang) {
        if (jahrModus == JAHR_MODUS_ANFANG_ZURUECK) {
            --jahre.first;
        } else if (jahrModus == JAHR_MODUS_ENDE_VOR) {
            ++jahre.second;
        }
    }
    return jahre;
}

Datumsbereich splitDateRange(const std::string& wert, const std::string& trenner, const std::string& muster,
                             bool datumsumwandlung, int jahr, int jahrModus)
{
    const auto haelften = teileBereich(wert, trenner);
    const auto [jahrAnfang, jahrEnde] = bestimmeBereichsJahre(haelften, muster, datumsumwandlung, jahr, jahrModus);
    // The halves are prepared anew from the raw text, since the ones made for the comparison carry
    // the year 2000. Only day-month patterns take the years found; for other patterns they have no
    // effect.
    return {bereiteHaelfteVor(haelften.first, muster, datumsumwandlung, jahrAnfang),
            bereiteHaelfteVor(haelften.second, muster, datumsumwandlung, jahrEnde)};
}

bool pruefeDatumNachMuster(const std::string& wert, const std::string& muster)
{
    return pruefeDatumNachMuster(wert, muster, aktuellesJahr());
}

// The parameter hides the function of the same name, so the result depends on the year passed in
// and not on the clock. Characters outside the date parts are not compared: the "X" in "XyyMMdd"
// matches any character.
bool pruefeDatumNachMuster(const std::string& wert, const std::string& muster, int aktuellesJahr)
{
    if (wert.size() != muster.size()) {
        return false;
    }
    const std::size_t tagPosition = muster.find("dd");
    const std::size_t monatPosition = muster.find("MM");
    const std::size_t jahrPosition = muster.find("yyyy");
    // "yy" is looked for only when "yyyy" is missing, because it would also be found inside
    // "yyyy".
    const std::size_t kurzjahrPosition = jahrPosition == std::string::npos ? muster.find("yy") : std::string::npos;
    if (tagPosition == std::string::npos && monatPosition == std::string::npos && jahrPosition == std::string::npos &&
        kurzjahrPosition == std::string::npos) {
        return false;
    }
    // Stays -1 when the pattern has no year; isSchaltjahr(-1) is false, so February then has 28
    // days.
    int jahr = -1;
    if (kurzjahrPosition != std::string::npos) {
        const int kurzjahr = zahlAn(wert, kurzjahrPosition, 2);
        if (kurzjahr < 0) {
            return false;
        }
        jahr = erweitereJahr(kurzjahr, aktuellesJahr);
    } else if (jahrPosition != std::string::npos) {
        jahr = zahlAn(wert, jahrPosition, 4);
        // Digits that are no number are no year either.
        if (jahr < 0) {
            return false;
        }
    }
    const bool mitMonat = monatPosition != std::string::npos;
    const int monat = mitMonat ? zahlAn(wert, monatPosition, 2) : -1;
    // Characters that are no digits give -1 and fail the lower bound here, as they do for the day
    // below.
    if (mitMonat && (monat < 1 || monat > 12)) {
        return false;
    }
    if (tagPosition == std::string::npos) {
        return true;
    }
    // How many days are allowed depends on the month, so a pattern with a day but no month is
    // refused.
    if (!mitMonat) {
        return false;
    }
    const int tag = zahlAn(wert, tagPosition, 2);
    return tag >= 1 && tag <= tageImMonat(monat, isSchaltjahr(jahr));
}

std::string getMusterTrenner(const std::string& muster)
{
    const std::size_t position = muster.find_first_not_of("Mdy");
    return position == std::string::npos ? std::string() : std::string(1, muster[position]);
}

bool isTagMonatMuster(const std::string& muster)
{
    return kommtVor('d', muster) && kommtVor('M', muster) && !kommtVor('y', muster);
}

std::string getMonatMuster(bool nullenOptional) { return nullenOptional ? "M" : "MM"; }

std::string getTagMuster(bool nullenOptional) { return nullenOptional ? "d" : "dd"; }

std::string letzterTagImMonatText(const WertUndMuster& datum)
{
    return toString(static_cast<int>(DatePatternParser::parse(datum).date().end_of_month().day()));
}

int aktuellesJahr() { return todayInGermanTime().year(); }

int erweitereJahr(int zweistellig) { return erweitereJahr(zweistellig, aktuellesJahr()); }

int erweitereJahr(int zweistellig, int aktuellesJahr)
{
    // Integer division drops the last two digits: 2026 and 27 give 2000 + 27 = 2027, which is
    // later than 2026 and becomes 1927. Inputs from 0 to 99 thus land between 1927 and 2026.
    const int jahr = aktuellesJahr / 100 * 100 + zweistellig;
    return jahr > aktuellesJahr ? jahr - 100 : jahr;
}

int tageImMonat(int monat, bool schaltjahr)
{
    constexpr int TAGE[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) {
        return 0;
    }
    return monat == 2 && schaltjahr ? 29 : TAGE[monat - 1];
}

bool isSchaltjahr(int jahr) { return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0); }

std::string konvertiereDatum(const std::string& wert, const std::string& vonMuster, const std::string& nachMuster,
                             int jahr)
{
    // Separators are evened out here whatever the pattern, and `jahr` lets a day-month value be
    // written by a pattern that has a year.
    const WertUndMuster datum = bereiteHaelfteVor(wert, vonMuster, true, jahr);
    return DatePatternParser::formatiere(DatePatternParser::parseGeprueft(datum), nachMuster);
}

} // namespace ravlinrules_52_0::DateTimeUtil
