// Folding of dates by the first one seen.
#include "rules/eval/values/FirstValueCombinerDate.h"

namespace ravlinrules_52_0 {

OXADate FirstValueCombinerDate::result(bool forceIndeterminate) const
{
    // A missing value seen before the first date outranks that date: missing, then 5 January,
    // gives missing.
    if (missingSeen) {
        return OXADate::missingDate();
    }
    return OXADate(time, emptySeen || forceIndeterminate || (time.is_special() && undetermined), false);
}

void FirstValueCombinerDate::add(const OXADate& value, const IFormatDefinition* /*format*/,
                                 bool /*skipIndeterminateZero*/)
{
    // Must come before the flags are updated, so that values after the first date change no mark.
    // Marks set earlier stay: empty, then 5 January, gives 5 January marked empty.
    if (!time.is_not_a_date_time()) {
        return;
    }
    emptySeen = emptySeen || value.isEmpty();
    missingSeen = missingSeen || value.isMissing();
    if (value.hasValue()) {
        time = value.getTime();
    }
}

void FirstValueCombinerDate::setUndetermined(const IFormatDefinition* /*format*/) { undetermined = true; }

} // namespace ravlinrules_52_0
