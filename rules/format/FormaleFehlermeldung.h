// How a formal check reports an error: the catalogue message (DefaultFehlerLookup.h) with the field key filled
// in, recorded under the check name "formalePruefung" unless reporting is suppressed. The result of a report is
// what the check returns: 2 for the key "testIDNummer", else 1.
//
//   text = getFormalenFehlertext(STRING_ZU_LANG);            // "Das Feld '$<fieldName>$' darf maximal ..."
//   return meldeFormalenFehler(formaleFehlerKeys::stringZuLang, text, kontext);   // "... '$K$' ..." recorded, 1
#pragma once

#include <string>

#include "rules/errors/DefaultFehlerLookup.h"

namespace ravlinrules_52_0 {

class FormalCheckContext;
class IDaten;
class IErgebnis;
class IIdentifier;

// Every "<fieldName>" replaced by the field key that `daten` gives for `identifier`; by the empty key when
// either is null.
std::string ersetzeFeldname(const std::string& text, const IDaten* daten, const IIdentifier* identifier);

// Every "$Feld.Wert$" replaced by the context's value, then every "$Feld$" by "$" + field key + "$".
std::string ersetzeFeldUndWert(const std::string& text, const FormalCheckContext& kontext);

// Unless `unterdrueckt`, records (`addErgebnisArt0`) the text under "formalePruefung" and `errorKey`. Nothing is
// recorded without a sink or without an identifier (the record needs one); the result is 2 for
// "testIDNummer", else 1, whatever was recorded.
int meldeFehlerAnErgebnis(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* identifier,
                          const std::string& text, bool unterdrueckt);

// meldeFehlerAnErgebnis with the context's sink, identifier and suppression, and the text after ersetzeFeldname
// with the context's data view and identifier.
int meldeFormalenFehler(const std::string& errorKey, const std::string& text, const FormalCheckContext& kontext);

} // namespace ravlinrules_52_0
