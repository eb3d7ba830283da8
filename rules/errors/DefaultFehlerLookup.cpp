// The catalogue lookup on the process-wide formal-error catalogue, and the process-wide lookup object.
#include "rules/errors/DefaultFehlerLookup.h"

#include "rules/errors/Fehlerkatalog.h"

namespace ravlinrules_52_0 {

std::string DefaultFehlerLookup::getText(const std::string& errorKey, int fehlerId) const
{
    return fehlerkatalog().getVordefiniertenText(errorKey, fehlerId);
}

std::string DefaultFehlerLookup::getText(int fehlerId) const
{
    return fehlerkatalog().getRuntimeText(fehlerId);
}

const DefaultFehlerLookup& defaultFehlerLookup()
{
    static const DefaultFehlerLookup lookup;
    return lookup;
}

std::string getFormalenFehlertext(int fehlerId)
{
    return defaultFehlerLookup().getText(fehlerId);
}

std::string getVordefiniertenFehlertext(const std::string& errorKey, int fehlerId)
{
    // Qualified, so a refinement of the lookup could never answer here.
    return defaultFehlerLookup().DefaultFehlerLookup::getText(errorKey, fehlerId);
}

} // namespace ravlinrules_52_0
