// Reading date values by their pattern: position by position for fixed-width patterns, else by expression.
#include "rules/format/DatePatternMatcher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "rules/RegexMatch.h"
#include "rules/format/DatePatternParser.h"

namespace ravlinrules_52_0 {

namespace {

// The pieces of a date expression that have a fixed width, with the bytes each position allows.
// "(.)" allows any byte here; a value fits only when that byte is the expected separator, which for a
// printable separator is exactly when the expression's "." would have matched it.
struct FestesStueck {
    const char* text;
    const char* kleinste;
    const char* groesste;
    bool trenner;
};
constexpr std::array<FestesStueck, 6> FESTE_STUECKE{{
    {"(.)", "\x00", "\xFF", true},
    {"([0-1][0-9])", "00", "19", false},
    {"([0-3][0-9])", "00", "39", false},
    {"([0-9]{4})", "0000", "9999", false},
    {"([0-2][0-9])", "00", "29", false},
    {"([0-5][0-9])", "00", "59", false},
}};

// Date patterns of a rule set are few; a thread that meets more starts its collection anew.
constexpr std::size_t MAX_MATCHER_JE_THREAD = 256;

bool isDruckbar(char c) { return c >= 0x20 && c <= 0x7E; }

bool isZiffernfolge(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The groups are at most four digits long, so the value always fits.
std::uint16_t zahlAus(std::string_view ziffern)
{
    unsigned zahl = 0;
    for (char c : ziffern) {
        zahl = zahl * 10 + static_cast<unsigned>(c - '0');
    }
    return static_cast<std::uint16_t>(zahl);
}

} // namespace

DatePatternMatcher::DatePatternMatcher(const std::string& muster)
    : reihenfolge(DatePatternParser::getTeilReihenfolge(muster)),
      trenner(DatePatternParser::getTrennzeichen(muster))
{
    const std::string ausdruckText = DatePatternParser::musterZuAusdruck(muster);
    if (!baueFesteBreite(ausdruckText)) {
        kleinste.clear();
        groesste.clear();
        gruppen.clear();
        ausdruck.emplace(ausdruckText);
    }
}

bool DatePatternMatcher::baueFesteBreite(const std::string& ausdruckText)
{
    if (!std::all_of(trenner.begin(), trenner.end(), isDruckbar)) {
        return false;
    }
    std::size_t position = 0;
    while (position < ausdruckText.size()) {
        const auto stueck = std::find_if(FESTE_STUECKE.begin(), FESTE_STUECKE.end(), [&](const FestesStueck& s) {
            return ausdruckText.compare(position, std::char_traits<char>::length(s.text), s.text) == 0;
        });
        if (stueck == FESTE_STUECKE.end()) {
            return false;
        }
        const std::size_t breite = stueck->trenner ? 1 : std::char_traits<char>::length(stueck->kleinste);
        gruppen.push_back(Gruppe{kleinste.size(), breite});
        kleinste.append(stueck->kleinste, breite);
        groesste.append(stueck->groesste, breite);
        position += std::char_traits<char>::length(stueck->text);
    }
    return true;
}

Datumsteile DatePatternMatcher::lies(const std::string& wert) const
{
    if (reihenfolge.empty()) {
        return {};
    }
    return ausdruck ? liesMitAusdruck(wert) : liesFest(wert);
}

Datumsteile DatePatternMatcher::liesFest(const std::string& wert) const
{
    if (wert.size() != kleinste.size()) {
        return {};
    }
    for (std::size_t i = 0; i < wert.size(); ++i) {
        const auto c = static_cast<unsigned char>(wert[i]);
        if (c < static_cast<unsigned char>(kleinste[i]) || c > static_cast<unsigned char>(groesste[i])) {
            return {};
        }
    }
    const std::string_view text(wert);
    return ordne(gruppen.size(), [&](std::size_t i) { return text.substr(gruppen[i].anfang, gruppen[i].laenge); });
}

Datumsteile DatePatternMatcher::liesMitAusdruck(const std::string& wert) const
{
    RegexMatch match(*ausdruck, wert);
    if (!match.matchesWhole()) {
        return {};
    }
    const std::size_t anzahl = static_cast<std::size_t>(std::max(match.groupCount() - 1, 0));
    std::string text;
    return ordne(anzahl, [&](std::size_t i) {
        text = match.group(static_cast<int>(i) + 1);
        return std::string_view(text);
    });
}

template <class GruppenText>
Datumsteile DatePatternMatcher::ordne(std::size_t anzahl, const GruppenText& gruppe) const
{
    Datumsteile teile;
    std::size_t zahlen = 0;
    std::size_t naechsterTrenner = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::string_view text = gruppe(i);
        if (isZiffernfolge(text)) {
            // A surplus number can never be assigned.
            if (zahlen == reihenfolge.size()) {
                return {};
            }
            teile.setze(reihenfolge[zahlen++], zahlAus(text));
        } else if (naechsterTrenner < trenner.size() && text.size() == 1 && text[0] == trenner[naechsterTrenner]) {
            ++naechsterTrenner;
        } else {
            return {};
        }
    }
    return zahlen == reihenfolge.size() ? teile : Datumsteile{};
}

const DatePatternMatcher& DatePatternMatcher::fuer(const std::string& muster)
{
    thread_local std::unordered_map<std::string, std::unique_ptr<const DatePatternMatcher>> matcher;
    const auto gefunden = matcher.find(muster);
    if (gefunden != matcher.end()) {
        return *gefunden->second;
    }
    if (matcher.size() >= MAX_MATCHER_JE_THREAD) {
        matcher.clear();
    }
    return *matcher.emplace(muster, std::make_unique<const DatePatternMatcher>(muster)).first->second;
}

} // namespace ravlinrules_52_0
