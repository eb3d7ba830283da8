// Folding of dates by their latest or earliest.
#include "rules/eval/values/DateCombiner.h"

namespace ravlinrules_52_0::DateCombiner {

OXADate DateCombiner::result(bool forceIndeterminate) const
{
    if (forceIndeterminate || undetermined) {
        return OXADate(accumulated.getTime(), true, accumulated.isMissing());
    }
    return accumulated;
}

void DateCombiner::add(const OXADate& value, const IFormatDefinition* /*format*/, bool /*skipIndeterminateZero*/)
{
    accumulated = combine(accumulated, value);
}

void DateCombiner::setUndetermined(const IFormatDefinition* /*format*/) { undetermined = true; }

} // namespace ravlinrules_52_0::DateCombiner
