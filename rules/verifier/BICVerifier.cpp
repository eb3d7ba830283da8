#include "rules/verifier/BICVerifier.h"

#include <algorithm>

#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/BicLaendercodes.h"

namespace ravlinrules_52_0 {

namespace {

// Bank code, country code (group 1), location, optional branch; letters of either case pass the shape.
constexpr const char* BIC_FORM = "[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?";

} // namespace

int BICVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    using Ids = IFeldtypVordefiniertFehlerIds;
    static const RegexPattern form(BIC_FORM);

    RegexMatch match(form, wert);
    if (!match.matchesWhole()) {
        return Ids::BIC_FORMAT;
    }
    const std::string land = match.group(1);
    // std::string_view compares bytes as unsigned values, the order of the table.
    if (!std::binary_search(BIC_LAENDERCODES.begin(), BIC_LAENDERCODES.end(), std::string_view(land))) {
        return Ids::BIC_LAND;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
