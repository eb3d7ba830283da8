// The container row of a rule set as generated code writes it; the rows form one array ended by a row
// whose path is null, every container listed before its sub-containers and fields.
#pragma once

#include "rules/meta/AnnotationEintrag.h"

namespace ravlinrules_52_0 {

struct ContainerBeschreibung {
    const char* pfad; // '/'-separated with a leading '/'
    int maxIndex;     // the largest repetition index; 0: none
    // Names or paths of the container's index fields separated by ','; empty: none.
    const char* indexFeldnamen;
    int maxUsb; // the largest USB number; -1: none
    // Path of the USB index field, read for top-level containers only; empty: none.
    const char* usbIndexFeldPfad;
    const AnnotationEintrag* annotationen; // may be null
};

} // namespace ravlinrules_52_0
