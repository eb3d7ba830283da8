// The description of a number or money field as generated rule-set code writes it.
#pragma once

namespace ravlinrules_52_0 {

struct ZahlBeschreibung {
    bool vorzeichenErlaubt; // a leading '-' is allowed
    bool nullErlaubt;       // the value zero is allowed
    bool fuehrendeNullenErlaubt;
    int maxVorkommastellen;  // -1: no limit
    int nachkommastellen;    // -1: not given
    int maxNachkommastellen; // -1: not given
    int minLaenge;           // bytes the check demands; -1: none
    int minLaengeMeta;       // reported as "MinLaenge"
    int maxLaenge;           // bytes the check allows; -1: none
    int maxLaengeMeta;       // reported as "MaxLaenge"
    int art;                 // 0 a number, any other value a money amount
    const char* minWert;     // decimal text with '.' as separator; empty or null: none
    const char* maxWert;
};

} // namespace ravlinrules_52_0
