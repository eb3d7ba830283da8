/*
 * Answers questions about tax offices from two constant tables and one map that the constructor
 * fills. The map is keyed by the number as an int, while getFinanzamt takes text, so the text is
 * checked and converted before the lookup. The lookups by Land use only the constant tables, so an
 * office added later does not change their answers.
 */
#include "host/lib/FinanzamtVerzeichnis.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tovi::host {

namespace {

struct LandPrefix {
    int prefix;
    const char* land;
};

// The Land of each two-digit prefix of a tax-office number.
constexpr std::array<LandPrefix, 20> kLandPrefixes = {{
    {10, "SL"}, {11, "BE"}, {21, "SH"}, {22, "HH"}, {23, "NI"}, {24, "HB"}, {26, "HE"},
    {27, "RP"}, {28, "BW"}, {30, "BB"}, {31, "ST"}, {32, "SN"}, {40, "MV"}, {41, "TH"},
    {51, "NW"}, {52, "NW"}, {53, "NW"}, {54, "NW"}, {91, "BY"}, {92, "BY"},
}};

constexpr std::array<const char*, 16> kLandeskuerzel = {
    "BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH",
};

// The lambda takes unsigned char because std::isdigit is undefined for negative values, which a
// plain char above 0x7F can have.
bool isFourDigitText(const std::string& text) {
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

FinanzamtVerzeichnis::FinanzamtVerzeichnis()
    : finanzaemter{
          {1010, {"Saarbrücken", "Am Stadtgraben", "Am Stadtgraben 2-4", "66111", "Saarbrücken"}},
          {1113, {"Charlottenburg", "", "Bismarckstraße 48", "10627", "Berlin"}},
          {2613, {"Darmstadt", "", "Soderstraße 30", "64283", "Darmstadt"}},
          {2801, {"Offenburg", "", "Zeller Straße 1-3", "77654", "Offenburg"}},
          {9198, {"Testfinanzamt", "Bayern", "Teststraße 1", "80335", "München"}},
      } {}

bool FinanzamtVerzeichnis::isGueltigeBufa(int bufa) const { return finanzaemter.count(bufa) > 0; }

// Expects the two-digit prefix, not the whole number: 28 gives "BW", while 2801 matches no entry
// and gives the empty string.
std::string FinanzamtVerzeichnis::getLandFuerBufa(int prefix) const {
    auto it = std::find_if(kLandPrefixes.begin(), kLandPrefixes.end(),
                           [prefix](const LandPrefix& entry) { return entry.prefix == prefix; });
    return it == kLandPrefixes.end() ? std::string() : std::string(it->land);
}

bool FinanzamtVerzeichnis::isGueltigesLandeskuerzel(const std::string& land) const {
    return std::find(kLandeskuerzel.begin(), kLandeskuerzel.end(), land) != kLandeskuerzel.end();
}

int FinanzamtVerzeichnis::getFinanzamt(const std::string& bufa, std::string& name, std::string& namenszusatz,
                                       std::string& strasse, std::string& plz, std::string& ort, int) const {
    // This check must come before std::stoi, which would throw on text such as "abc" and accept
    // "28x1" as 28.
    if (!isFourDigitText(bufa)) {
        return kUnbekannt;
    }
    auto it = finanzaemter.find(std::stoi(bufa));
    if (it == finanzaemter.end()) {
        return kUnbekannt;
    }
    // The output strings are written only once the office is found, so they keep their old values
    // when kUnbekannt is returned.
    name = it->second.name;
    namenszusatz = it->second.namenszusatz;
    strasse = it->second.strasse;
    plz = it->second.plz;
    ort = it->second.ort;
    return 0;
}

void FinanzamtVerzeichnis::addFinanzamt(int bufa, const Finanzamt& finanzamt) { finanzaemter[bufa] = finanzamt; }

} // namespace tovi::host
