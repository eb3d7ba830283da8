// The error-text lookup for messages embedded in other messages: the predefined-type texts without their
// leading field label.
//
//   UtilFehlerLookup().getText("ungueltigesEinheitswertAktenzeichen", 1601)
//       == "Sie haben ein ungültiges Aktenzeichen angegeben."
#pragma once

#include <string>

#include "rules/errors/DefaultFehlerLookup.h"

namespace ravlinrules_52_0 {

class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    UtilFehlerLookup() = default;

    // The runtime-id lookup stays as inherited.
    using DefaultFehlerLookup::getText;

    // The catalogue text without its field label (entferneFeldbezeichnung); "" for id 0. Errors of the
    // catalogue pass through.
    std::string getText(const std::string& errorKey, int fehlerId) const override;
};

// A text beginning exactly with "Feld" loses everything up to its first ':' and the white space after it; any
// other text, or one without ':', stays as it is.
//   entferneFeldbezeichnung("Feld 'K': Sie haben ...") == "Sie haben ..."
//   entferneFeldbezeichnung("Das Feld 'K': x") == "Das Feld 'K': x"
std::string entferneFeldbezeichnung(const std::string& text);

} // namespace ravlinrules_52_0
