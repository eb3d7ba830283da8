#include "rules/verifier/EMailVerifier.h"

#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"
#include "rules/StringUtil.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/TopLevelDomainSet.h"

namespace ravlinrules_52_0 {

namespace {

// Local part, "@", labels of 1 to 63 letters, digits and hyphens that neither begin nor end with a hyphen.
// Group 1 is the first label, group 2 the last one after a dot (unset for a single label).
constexpr const char* EMAIL_FORM =
    R"re([a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))re"
    R"re((?:\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*)re";

} // namespace

int EMailVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    using Ids = IFeldtypVordefiniertFehlerIds;
    static const RegexPattern form(EMAIL_FORM);
    const TopLevelDomainSet& topLevelDomains = topLevelDomainSet();

    RegexMatch match(form, wert);
    if (!match.matchesWhole()) {
        return Ids::EMAIL_UNGUELTIG;
    }
    std::string label = match.group(2);
    if (label.empty()) {
        label = match.group(1);
    }
    if (topLevelDomains.count(StringUtil::toLower(label)) == 0) {
        return Ids::EMAIL_UNGUELTIG;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
