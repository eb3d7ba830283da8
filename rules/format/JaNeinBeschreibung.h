// The descriptions of tick-box fields as generated rule-set code writes them.
#pragma once

namespace ravlinrules_52_0 {

// A tick box that can only be set (format kind 4).
struct JaBeschreibung {
    const char* wertWahr; // the stored true value
};

// A yes/no field (format kind 5).
struct JaNeinBeschreibung {
    const char* wertWahr;
    const char* wertFalsch;
};

} // namespace ravlinrules_52_0
