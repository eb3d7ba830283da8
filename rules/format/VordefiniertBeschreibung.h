// The description of a field of a predefined type (format kind 6) as generated rule-set code writes it.
#pragma once

namespace ravlinrules_52_0 {

struct VordefiniertBeschreibung {
    int minLaenge;       // code points, checked for e-mail addresses only; 0 or less: none
    int maxLaenge;       // likewise
    const char* typName; // the predefined type, such as "Steuernummer" or "EMail"
};

} // namespace ravlinrules_52_0
