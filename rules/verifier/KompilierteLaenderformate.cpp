/*
 * Compiles the text of each table row once in the constructor; muster then finds the row and
 * returns the pattern at the same position.
 */
#include "rules/verifier/KompilierteLaenderformate.h"

#include <string>

namespace ravlinrules_52_0 {

KompilierteLaenderformate::KompilierteLaenderformate(const LaenderEintrag* tabelle, std::size_t anzahl)
    : tabelle(tabelle), anzahl(anzahl)
{
    kompiliert.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        kompiliert.emplace_back(std::string(tabelle[i].text));
    }
}

const RegexPattern* KompilierteLaenderformate::muster(std::string_view land) const
{
    const LaenderEintrag* eintrag = findeLaenderEintrag(tabelle, anzahl, land);
    // kompiliert keeps the table's order, so the distance of the entry from the table start is
    // also its pattern's index.
    return eintrag == nullptr ? nullptr : &kompiliert[static_cast<std::size_t>(eintrag - tabelle)];
}

} // namespace ravlinrules_52_0
