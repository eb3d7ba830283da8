// Display settings: how a caller wants values shown to a user (decimal separator, texts for true and false, how
// dates are written, whether tax numbers and enumeration values are converted), as a map from key to text.
// Settings are validated only when a DarstellungsKontext is built from them.
//
//   DarstellungsInformation info;
//   info.set("KonvertiereEnumerationen", "j");
//   info.get("KonvertiereEnumerationen") == "j"
//   info.get("DezimalTrenner")           == "null" (absent)
#pragma once

#include <map>
#include <string>
#include <utility>

namespace ravlinrules_52_0 {

class DarstellungsInformation {
public:
    // The keys the runtime reads, all with the empty sub-key.
    static constexpr const char* KEY_DezimalTrenner = "DezimalTrenner";
    static constexpr const char* KEY_WertWahr = "WertWahr";
    static constexpr const char* KEY_WertFalsch = "WertFalsch";
    static constexpr const char* KEY_KonvertiereSteuernummer = "KonvertiereSteuernummer";
    static constexpr const char* KEY_KonvertiereEnumerationen = "KonvertiereEnumerationen";
    static constexpr const char* KEY_DatumTrenner = "DatumTrenner";
    static constexpr const char* KEY_DatumBereichTrenner = "DatumBereichTrenner";
    static constexpr const char* KEY_DatumReihenfolge = "DatumReihenfolge";
    static constexpr const char* KEY_DatumNullenOptional = "DatumNullenOptional";

    // Stores the value under (key, sub-key), replacing an earlier one. An empty key throws std::runtime_error and
    // leaves the settings unchanged.
    void set(const std::string& schluessel, const std::string& wert);
    void set(const std::string& schluessel, const std::string& unterSchluessel, const std::string& wert);

    // The stored value, or "null" when there is none: a value stored as "null" and an absent key read alike.
    const std::string& get(const std::string& schluessel) const;
    const std::string& get(const std::string& schluessel, const std::string& unterSchluessel) const;

    // Whether a value is stored under (key, empty sub-key), "null" included.
    bool hasEntry(const std::string& schluessel) const;
    bool isEmpty() const { return werte.empty(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> werte;
};

} // namespace ravlinrules_52_0
