/*
 * Keeps texts in an ordered map under a pair of key and sub-key; the one-key overloads pass on an
 * empty sub-key, so both forms reach the same entries.
 */
#include "rules/format/DarstellungsInformation.h"

#include <stdexcept>

namespace ravlinrules_52_0 {

namespace {

const std::string& nullText()
{
    // Static, because get returns a reference, which would dangle if it named a local text.
    static const std::string text = "null";
    return text;
}

} // namespace

void DarstellungsInformation::set(const std::string& schluessel, const std::string& wert)
{
    set(schluessel, std::string(), wert);
}

void DarstellungsInformation::set(const std::string& schluessel, const std::string& unterSchluessel,
                                  const std::string& wert)
{
    if (schluessel.empty()) {
        throw std::runtime_error(std::string("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation ") +
                                 "(Schluessel = '" + schluessel + "', Wert = '" + wert + "')");
    }
    werte[{schluessel, unterSchluessel}] = wert;
}

const std::string& DarstellungsInformation::get(const std::string& schluessel) const
{
    return get(schluessel, std::string());
}

const std::string& DarstellungsInformation::get(const std::string& schluessel, const std::string& unterSchluessel) const
{
    // find, unlike the subscript, inserts nothing on a miss.
    const auto found = werte.find({schluessel, unterSchluessel});
    return found == werte.end() ? nullText() : found->second;
}

bool DarstellungsInformation::hasEntry(const std::string& schluessel) const
{
    // Entries with a non-empty sub-key do not count here, though isEmpty does see them.
    return werte.count({schluessel, std::string()}) != 0;
}

} // namespace ravlinrules_52_0
