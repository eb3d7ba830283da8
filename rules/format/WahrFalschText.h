// The display settings' texts for true and false as the tick-box formats read them: "null" means the
// settings give none, and a missing context gives none either.
//
//   anzeigeOder(wahrText(kontext), "X") == "ja" under "WertWahr" "ja", else "X"
#pragma once

#include <string>

#include "rules/format/DarstellungsKontext.h"

namespace ravlinrules_52_0 {

inline const std::string& keinAnzeigeText()
{
    static const std::string text = "null";
    return text;
}

inline bool istAnzeigeText(const std::string& text) { return text != keinAnzeigeText(); }

inline const std::string& wahrText(const DarstellungsKontext* kontext)
{
    return kontext == nullptr ? keinAnzeigeText() : kontext->getWertWahr();
}

inline const std::string& falschText(const DarstellungsKontext* kontext)
{
    return kontext == nullptr ? keinAnzeigeText() : kontext->getWertFalsch();
}

// The settings' text when they give one, else the stored value.
inline const std::string& anzeigeOder(const std::string& anzeige, const std::string& gespeichert)
{
    return istAnzeigeText(anzeige) ? anzeige : gespeichert;
}

} // namespace ravlinrules_52_0
