// The predefined-type error texts without their leading field label.
#include "rules/errors/UtilFehlerLookup.h"

#include "rules/StringUtil.h"

namespace ravlinrules_52_0 {

std::string entferneFeldbezeichnung(const std::string& text)
{
    // A text shorter than four characters, even an empty one, simply compares unequal and is
    // returned unchanged.
    if (text.compare(0, 4, "Feld") != 0) {
        return text;
    }
    const std::string::size_type doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos) {
        return text;
    }
    // A colon at the very end is fine: substr then starts at size() and gives an empty string.
    return StringUtil::trimLeft(text.substr(doppelpunkt + 1), " \t\n\v\f\r");
}

std::string UtilFehlerLookup::getText(const std::string& errorKey, int fehlerId) const
{
    // The qualified call is needed: an unqualified one would dispatch back to this override and
    // recurse without end.
    return entferneFeldbezeichnung(DefaultFehlerLookup::getText(errorKey, fehlerId));
}

} // namespace ravlinrules_52_0
