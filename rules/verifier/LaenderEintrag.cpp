/*
 * Finds a country's row by binary search and reports a missing code as null.
 */
#include "rules/verifier/LaenderEintrag.h"

#include <algorithm>

namespace ravlinrules_52_0 {

const LaenderEintrag* findeLaenderEintrag(const LaenderEintrag* tabelle, std::size_t anzahl, std::string_view code)
{
    const LaenderEintrag* ende = tabelle + anzahl;
    // std::string_view compares like memcmp: bytes as unsigned values.
    const LaenderEintrag* eintrag = std::lower_bound(
        tabelle, ende, code, [](const LaenderEintrag& e, std::string_view gesucht) { return e.code < gesucht; });
    // lower_bound yields the first code not below the sought one: where "CR" and "DO" are
    // neighbours, "DE" lands on "DO", so equality must still be tested.
    return eintrag != ende && eintrag->code == code ? eintrag : nullptr;
}

} // namespace ravlinrules_52_0
