/*
 * Parses the embedded text line by line into a hash set of lower-case names and keeps one such set
 * for the whole process.
 */
#include "rules/verifier/TopLevelDomainSet.h"

#include <sstream>

#include "rules/StringUtil.h"
#include "rules/verifier/TopLevelDomainListe.h"

namespace ravlinrules_52_0 {

TopLevelDomainSet baueTopLevelDomainSet()
{
    // The stream reads from its own copy of the text.
    std::istringstream liste{std::string(topLevelDomainListe())};
    std::string zeile;
    std::getline(liste, zeile); // the version line
    TopLevelDomainSet set;
    while (std::getline(liste, zeile)) {
        if (!zeile.empty()) {
            set.insert(StringUtil::toLower(zeile));
        }
    }
    return set;
}

const TopLevelDomainSet& topLevelDomainSet()
{
    static const TopLevelDomainSet set = baueTopLevelDomainSet();
    return set;
}

} // namespace ravlinrules_52_0
