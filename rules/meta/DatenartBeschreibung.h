// The data-type row of a rule set as generated code writes it. Texts are null-terminated UTF-8 and never
// null unless a member says so.
#pragma once

#include <cstdint>

#include "rules/meta/AnnotationEintrag.h"

namespace ravlinrules_52_0 {

struct DatenartBeschreibung {
    const char* kennung; // the last part of the root's name
    char dezimaltrenner;
    const char* datenart;
    int vz;                   // the assessment year; 0: none
    std::uint16_t datumsjahr; // the reference date is 1 January of this year, 1400 to 9999
    const char* appVersion;   // may be null or empty
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    bool vzBasiert; // the data type is tied to an assessment year
    bool exmlRootGroupLevelAsRoot;
    const char* exmlRootElementName;
    const char* exmlSchemaSpecificationVersion;
    const char* dvlNamespace;
    const char* anhaengeVersion;
    const char* anhaengeNamespace;
    bool z07dv;
    const AnnotationEintrag* annotationen; // may be null
};

} // namespace ravlinrules_52_0
