// One annotation of a data type, container or field as generated rule-set code lists it: a key and its
// value. Lists of annotations end with an entry whose key is null.
#pragma once

#include <map>
#include <string>

namespace ravlinrules_52_0 {

struct AnnotationEintrag {
    const char* schluessel;
    const char* wert; // null reads as the empty text
};

using Annotationen = std::map<std::string, std::string>;

// The annotations of a list as a map (a later entry with the same key wins); a null list gives none.
Annotationen leseAnnotationen(const AnnotationEintrag* eintraege);

} // namespace ravlinrules_52_0
