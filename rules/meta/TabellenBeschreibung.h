// One entry of the list of compressed value tables that a generated rule set carries; the list ends
// with an entry whose `daten` is null.
#pragma once

namespace ravlinrules_52_0 {

struct TabellenBeschreibung {
    // The table's name, never null.
    const char* name;
    // Length in bytes of the inflated ';'-separated text.
    int unkomprimierteGroesse;
    // Length in bytes of `daten`.
    int komprimierteGroesse;
    // A zlib stream (RFC 1950) as zlib's uncompress reads it.
    const unsigned char* daten;
};

} // namespace ravlinrules_52_0
