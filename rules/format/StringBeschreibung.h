// The descriptions of free-text and enumeration fields as generated rule-set code writes them. Lists of texts
// are arrays of C strings ended by a null pointer.
#pragma once

namespace ravlinrules_52_0 {

// A free text (format kind 1).
struct StringBeschreibung {
    int minLaenge;        // code points; 0 or less: none
    int maxLaenge;        // code points; 0 or less: none
    int anzeigeMinLaenge; // the lengths the field metadata reports
    int anzeigeMaxLaenge;
    const char* muster;     // a regular expression for the whole value; empty: none
    const char* fehlertext; // the message when the value does not match `muster`
    bool zeilenumbruchErlaubt;
    bool keineKonvertierung; // the field metadata does not convert the field's values
};

// A closed enumeration listed by the generated code (format kind 7).
struct EnumerationBeschreibung {
    const char* fehlertext;            // for a value outside the list; empty: the catalogue's text
    const char* const* werte;          // the values in order
    const char* const* anzeigewerte;   // display texts paired by position; may be null
    const char* const* kategorien;     // category names; may be null
    const char* const* kategorieWerte; // value i, category j at i * (number of categories) + j
    const char* sWert;                 // the default value
};

// An open enumeration: suggested values, others accepted (format kind 8).
struct OffeneEnumerationBeschreibung {
    int maxLaenge;
    const char* const* werte; // may be null
};

// A closed enumeration whose values come from a table of the rule set's table cache (format kind 9).
struct TabellenEnumerationBeschreibung {
    const char* fehlertext;
    const char* tabelle;                 // the table's name in the cache
    const char* wertSpalte;              // the column of the values
    const char* const* kategorieSpalten; // the columns whose values form a row's category key; may be null
};

} // namespace ravlinrules_52_0
