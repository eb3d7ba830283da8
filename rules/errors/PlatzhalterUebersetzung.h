// The translation of a catalogue message's German placeholder names into the names the runtime fills in.
//
//   uebersetzePlatzhalter("Feld '$<FeldSchluessel>$' <MinLaenge>") == "Feld '$<fieldName>$' <minLength>"
//   uebersetzePlatzhalter("Das Feld '$<FeldName>$' enthält einen ungültigen Wert.")
//       == "Das Feld '$Feld$' enthält einen ungültigen Wert."   (this whole message is special)
#pragma once

#include <string>

namespace ravlinrules_52_0 {

// The one whole message with its own translation; any other message goes through 24 replace-all steps in a
// fixed order, each on the result of the one before. "<DezimalTrenner>" and "<Nullen>" are translated only
// inside "0<DezimalTrenner>00" and "0<DezimalTrenner><Nullen>".
std::string uebersetzePlatzhalter(const std::string& meldung);

} // namespace ravlinrules_52_0
