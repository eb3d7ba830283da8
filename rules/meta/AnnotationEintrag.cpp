/*
 * Collects annotation rows into a map, passing each value through beschreibungsText.
 */
#include "rules/meta/AnnotationEintrag.h"

#include "rules/format/BeschreibungsText.h"

namespace ravlinrules_52_0 {

Annotationen leseAnnotationen(const AnnotationEintrag* eintraege)
{
    Annotationen annotationen;
    for (; eintraege != nullptr && eintraege->schluessel != nullptr; ++eintraege) {
        // Assignment through operator[] overwrites, whereas insert would keep the first of two
        // equal keys.
        annotationen[eintraege->schluessel] = beschreibungsText(eintraege->wert);
    }
    return annotationen;
}

} // namespace ravlinrules_52_0
