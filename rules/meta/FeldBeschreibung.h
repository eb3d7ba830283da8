// The field row of a rule set as generated code writes it, with its SbKz rows. Texts are null-terminated
// UTF-8 and never null unless a member says so.
#pragma once

#include "rules/meta/AnnotationEintrag.h"

namespace ravlinrules_52_0 {

// The two SbKz texts of one index combination of a field.
struct SbKzZeile {
    static constexpr int ANZAHL_INDIZES = 5;

    // The indices of the repeated layers in order; unused ones are ignored.
    int indizes[ANZAHL_INDIZES];
    const char* erstwert;
    const char* zweitwert;
};

struct FeldBeschreibung {
    int nummer; // the field's number in the rule set
    const char* uniqueName;
    const char* pfad; // '/'-separated with a leading '/'
    int maxZeile;
    int feldtyp;        // the format kind, 0 to 9 (see FormatDefinitionFactory.h)
    const void* format; // the descriptor of that kind
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    const char* vordruckZeilennummer;
    bool transientField;
    bool explicitlyMandatory;
    const char* indexFieldRequired4SbKzQuery; // path of the index field an SbKz query needs; may be null
    bool indexField;
    int hierarchyLevel4UsbMapping;
    int sbKzRepetition1Anzahl;
    const int* sbKzRepetition1; // layer positions (from 0) an SbKz query normalises to 1; may be null
    int sbKzAnzahl;
    const SbKzZeile* sbKzZeilen;
    // The message for a missing value of an explicitly mandatory field; empty: the catalogue's text.
    const char* pflichtfeldMeldung;
    const AnnotationEintrag* annotationen; // may be null
};

} // namespace ravlinrules_52_0
