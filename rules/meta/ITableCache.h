// The value tables of a rule set, inflated and parsed once when the cache is built, then looked up by
// name as columns: column name to the column's values in row order.
//
//   text "Wert;Wert_Display\nA;Alpha\nB;Beta\n" gives the table
//   {"Wert": {"A", "B"}, "Wert_Display": {"Alpha", "Beta"}}
//
// The first line names the columns; every further non-empty line is one row with exactly as many
// values; names and values are trimmed, so CR LF line ends read as LF. There is no quoting.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/meta/TabellenBeschreibung.h"

namespace ravlinrules_52_0 {

using Tabelle = std::map<std::string, std::vector<std::string>>;

class ITableCache {
public:
    // Loads every table of `zeilen` in order (null loads none). Damaged data, a declared size that
    // does not match, or a row whose value count differs from the header's raises std::runtime_error.
    // Of two tables with the same name the first is kept.
    explicit ITableCache(const TabellenBeschreibung* zeilen);
    virtual ~ITableCache() = default;

    // The table of that name; std::out_of_range "invalid map<K, T> key" when there is none.
    const Tabelle& getTable(const std::string& name) const;

private:
    static Tabelle ladeTabelle(const TabellenBeschreibung& zeile);

    std::map<std::string, Tabelle> tabellen;
};

} // namespace ravlinrules_52_0
