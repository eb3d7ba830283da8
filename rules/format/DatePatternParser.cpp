/*
 * Takes a date pattern apart into part letters and separators and turns it into an expression, in
 * order to read values into numbers and to write points in time as text. Reading goes through
 * DatePatternMatcher, whose constructor calls back to getTeilReihenfolge, getTrennzeichen and
 * musterZuAusdruck, so these three must agree on what is a part and what a separator. An empty set
 * of parts signals a value that did not fit. parse and parseGeprueft share the final step, but the
 * latter checks the numbers first.
 */
#include "rules/format/DatePatternParser.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/StringUtil.h"
#include "rules/ToString.h"
#include "rules/format/DateFormatToken.h"
#include "rules/format/DatePatternMatcher.h"
#include "rules/format/DateTimeUtil.h"

namespace ravlinrules_52_0::DatePatternParser {

namespace {

using boost::posix_time::ptime;

// Part texts by how they are searched for; a single 'd' or 'M' stands in for an absent double letter.
struct TeilSuche {
    char buchstabe;
    const char* text;
    bool einzelnAlsErsatz;
};
constexpr std::array<TeilSuche, 6> TEILE{{
    {'d', "dd", true},
    {'M', "MM", true},
    {'y', "yyyy", false},
    {'H', "HH", false},
    {'m', "mm", false},
    {'s', "ss", false},
}};

// Pattern parts and the expressions they become, replaced in this order.
constexpr std::array<std::pair<const char*, const char*>, 8> TEIL_AUSDRUECKE{{
    {"MM", "([0-1][0-9])"},
    {"M", "([0-1]?[0-9])"},
    {"dd", "([0-3][0-9])"},
    {"d", "([0-3]?[0-9])"},
    {"yyyy", "([0-9]{4})"},
    {"HH", "([0-2][0-9])"},
    {"mm", "([0-5][0-9])"},
    {"ss", "([0-5][0-9])"},
}};

bool isTeilBuchstabe(char c) { return c == 'y' || c == 'd' || c == 'M' || c == 'H' || c == 'm' || c == 's'; }

// The quotes just mark T as literal text; left in, each would count as a separator of its own.
std::string ohneGequotetesT(const std::string& muster) { return StringUtil::replaceAll(muster, "'T'", "T"); }

ptime zeitpunktAus(const Datumsteile& teile)
{
    const boost::gregorian::date datum(static_cast<unsigned short>(teilOder(teile, 'y', 1970)),
                                       static_cast<unsigned short>(teilOder(teile, 'M', 1)),
                                       static_cast<unsigned short>(teilOder(teile, 'd', 1)));
    return ptime(datum, boost::posix_time::hours(teilOder(teile, 'H', 0)) +
                            boost::posix_time::minutes(teilOder(teile, 'm', 0)) +
                            boost::posix_time::seconds(teilOder(teile, 's', 0)));
}

void schreibeZweistellig(std::string& ziel, long zahl)
{
    if (zahl >= 0 && zahl < 10) {
        ziel += '0';
    }
    ziel += toString(zahl);
}

} // namespace

int teilOder(const Datumsteile& teile, char buchstabe, int standard) { return teile.oder(buchstabe, standard); }

std::vector<char> getTeilReihenfolge(const std::string& muster)
{
    if (muster == JAHR_MUSTER) {
        return {'y'};
    }
    std::vector<std::pair<std::size_t, char>> gefunden;
    for (const TeilSuche& teil : TEILE) {
        std::size_t position = muster.find(teil.text);
        if (position == std::string::npos && teil.einzelnAlsErsatz) {
            position = muster.find(teil.buchstabe);
        }
        if (position != std::string::npos) {
            gefunden.emplace_back(position, teil.buchstabe);
        }
    }
    // The parts were found in table order and are now sorted by position: "yyyyMMdd" is collected
    // as d at 6, M at 4, y at 0 and comes out as y, M, d.
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> reihenfolge;
    for (const auto& eintrag : gefunden) {
        reihenfolge.push_back(eintrag.second);
    }
    return reihenfolge;
}

std::vector<char> getTrennzeichen(const std::string& muster)
{
    std::vector<char> trenner;
    for (char c : ohneGequotetesT(muster)) {
        if (!isTeilBuchstabe(c)) {
            trenner.push_back(c);
        }
    }
    return trenner;
}

std::string musterZuAusdruck(const std::string& muster)
{
    std::string ausdruck;
    // Separators are replaced first, because the digit groups inserted below contain brackets and
    // digits that would themselves be taken for separators.
    for (char c : ohneGequotetesT(muster)) {
        if (isTeilBuchstabe(c)) {
            ausdruck += c;
        } else {
            // This group accepts a wrong separator as well; DatePatternMatcher compares the
            // captured character with the pattern's.
            ausdruck += "(.)";
        }
    }
    // Double letters must go before single ones: with M first, "MM" would become two month groups.
    // The inserted texts hold no part letters, so later rounds leave them alone.
    for (const auto& [teil, teilAusdruck] : TEIL_AUSDRUECKE) {
        ausdruck = StringUtil::replaceAll(ausdruck, teil, teilAusdruck);
    }
    return ausdruck;
}

RegexPattern musterZuRegex(const std::string& muster) { return RegexPattern(musterZuAusdruck(muster)); }

Datumsteile baueDatumsteile(const WertUndMuster& datum)
{
    return DatePatternMatcher::fuer(datum.muster).lies(datum.wert);
}

bool isParsebar(const WertUndMuster& datum) { return !baueDatumsteile(datum).empty(); }

// The expression lets through months 00 and 13 to 19, days 00 and 32 to 39 and hours 24 to 29;
// such numbers are turned down here. Absent parts take defaults that pass.
bool pruefeDatumsteile(const Datumsteile& teile)
{
    const int monat = teilOder(teile, 'M', 1);
    if (monat < 1 || monat > 12) {
        return false;
    }
    if (teile.hat('d')) {
        int laenge = 31;
        if (teile.hat('M')) {
            laenge = DateTimeUtil::tageImMonat(monat, teile.hat('y') && DateTimeUtil::isSchaltjahr(teile.oder('y', 0)));
        }
        const int tag = teile.oder('d', 0);
        if (tag < 1 || tag > laenge) {
            return false;
        }
    }
    const int jahr = teilOder(teile, 'y', 1970);
    // No lower bound for the time parts, since numbers read from digit groups are never negative.
    return jahr >= 1400 && jahr <= 9999 && teilOder(teile, 'H', 0) < 24 && teilOder(teile, 'm', 0) < 60 &&
           teilOder(teile, 's', 0) < 60;
}

ptime parse(const WertUndMuster& datum) { return zeitpunktAus(baueDatumsteile(datum)); }

ptime parseGeprueft(const WertUndMuster& datum)
{
    const Datumsteile teile = baueDatumsteile(datum);
    // For dd.MM.yyyy, 24-12-2021 ends here, while 31.02.2021 fits the pattern and fails the second
    // check.
    if (teile.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!pruefeDatumsteile(teile)) {
        throw std::runtime_error("ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und "
                                 "Sekunde sind ungueltig.");
    }
    return zeitpunktAus(teile);
}

std::string formatiere(const ptime& zeitpunkt, const std::string& muster)
{
    // Special values have no day, month or year to take apart, so they must leave first.
    if (zeitpunkt.is_special()) {
        return std::string();
    }
    const boost::gregorian::date datum = zeitpunkt.date();
    const boost::posix_time::time_duration zeit = zeitpunkt.time_of_day();
    const std::vector<char> reihenfolge = getTeilReihenfolge(muster);
    const std::vector<char> trenner = getTrennzeichen(muster);
    std::string text;
    // Nothing is padded in this branch: the pattern "-" gives 5-3-2021 for 5 March 2021.
    if (reihenfolge.empty()) {
        const std::string zwischen = trenner.empty() ? std::string() : std::string(1, trenner.front());
        return toString(static_cast<int>(datum.day())) + zwischen + toString(static_cast<int>(datum.month())) +
               zwischen + toString(static_cast<int>(datum.year()));
    }
    for (std::size_t i = 0; i < reihenfolge.size(); ++i) {
        switch (reihenfolge[i]) {
        case 'd':
            schreibeZweistellig(text, datum.day());
            break;
        case 'M':
            schreibeZweistellig(text, datum.month());
            break;
        case 'y':
            text += toString(static_cast<int>(datum.year()));
            break;
        case 'H':
            schreibeZweistellig(text, zeit.hours());
            break;
        case 'm':
            schreibeZweistellig(text, zeit.minutes());
            break;
        default:
            schreibeZweistellig(text, zeit.seconds());
            break;
        }
        // Separator i follows part i; where the pattern has none, as in yyyyMMdd, the parts run
        // together.
        if (i + 1 < reihenfolge.size() && i < trenner.size()) {
            text += trenner[i];
        }
    }
    // The loop writes no separator after the last part: for "dd.MM." it gives "05.03", and the
    // final point is added here.
    if (!muster.empty() && !trenner.empty() && muster.back() == trenner.back()) {
        text += trenner.back();
    }
    return text;
}

} // namespace ravlinrules_52_0::DatePatternParser
