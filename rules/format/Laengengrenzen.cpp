// The shared length check of string-like formats.
#include "rules/format/Laengengrenzen.h"

#include "rules/StringUtil.h"
#include "rules/ToString.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/FormaleFehlermeldung.h"

namespace ravlinrules_52_0 {

// Both limits are inclusive: with a minimum of 5, length 4 is reported and length 5 passes. At
// most one error is reported per call, and `laenge` must be counted in the same unit as the
// limits.
int pruefeLaengengrenzen(FormalCheckContext& ctx, int laenge, int minLaenge, int maxLaenge)
{
    if (minLaenge > 0 && laenge < minLaenge) {
        return meldeFormalenFehler(
            formaleFehlerKeys::stringZuKurz,
            StringUtil::replaceAll(getFormalenFehlertext(STRING_ZU_KURZ), "<minLength>", toString(minLaenge)), ctx);
    }
    // Without the test for a positive limit, a maximum of 0 would reject every non-empty value.
    if (maxLaenge > 0 && laenge > maxLaenge) {
        return meldeFormalenFehler(
            formaleFehlerKeys::stringZuLang,
            StringUtil::replaceAll(getFormalenFehlertext(STRING_ZU_LANG), "<maxLength>", toString(maxLaenge)), ctx);
    }
    return 0;
}

} // namespace ravlinrules_52_0
