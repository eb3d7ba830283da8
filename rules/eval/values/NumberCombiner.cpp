// Folding of numbers: the skip rule for zeros that stand for empty instances, and the direction marks of an
// undetermined result.
#include "rules/eval/values/NumberCombiner.h"

#include "rules/format/FormatDefinitionZahl.h"

namespace ravlinrules_52_0::NumberCombiner {

OXARationalNumber NumberCombiner::result(bool forceIndeterminate) const
{
    if (!forceIndeterminate && !undetermined) {
        return accumulated;
    }
    if (forceIndeterminate) {
        return OXARationalNumber(accumulated.getValue(), false, true, true, false);
    }
    // While nothing was folded the value is only the initial 0, so both directions stay open.
    return OXARationalNumber(accumulated.getValue(), false, first || undeterminedMayRaise(), lowerPending || first,
                             false);
}

void NumberCombiner::add(const OXARationalNumber& value, const IFormatDefinition* format, bool skipIndeterminateZero)
{
    // Only a marked zero is passed over; a plain 0 is folded like other numbers. Minimum over 5
    // and an empty zero: the fold stays 5 and the result may be smaller, whereas folding the zero
    // would give 0.
    if (skipIndeterminateZero && value.getValue() == OXARationalNumber::zero()
        && (value.isMissing() || value.getMayBeLarger() || value.getMayBeSmaller())) {
        setUndetermined(format);
        return;
    }
    // combine asks isFirst(), so the flag may be cleared only afterwards.
    accumulated = combine(accumulated, value);
    first = false;
}

void NumberCombiner::setUndetermined(const IFormatDefinition* format)
{
    // Set before undeterminedMayLower is asked, because FirstValueCombinerNumber's answer reads
    // this flag.
    undetermined = true;
    // The format is known here but not in result(), so the answer is kept; once true it stays
    // true.
    lowerPending = lowerPending || undeterminedMayLower(format);
}

OXARationalNumber FirstValueCombinerNumber::combine(const OXARationalNumber& accumulated,
                                                    const OXARationalNumber& next) const
{
    return isFirst() ? next : accumulated;
}

bool FirstValueCombinerNumber::undeterminedMayRaise() const { return isFirst() && isUndetermined(); }

bool FirstValueCombinerNumber::undeterminedMayLower(const IFormatDefinition* /*format*/) const
{
    return isFirst() && isUndetermined();
}

OXARationalNumber MaxWertCombiner::combine(const OXARationalNumber& accumulated, const OXARationalNumber& next) const
{
    // The initial 0 must not take part: the maximum of -3 and -5 would otherwise be 0 instead of
    // -3.
    return isFirst() ? next : maxNumber(accumulated, next);
}

OXARationalNumber MinWertCombiner::combine(const OXARationalNumber& accumulated, const OXARationalNumber& next) const
{
    // As for the maximum, the initial 0 is left out; otherwise the minimum of 3 and 5 would be 0.
    return isFirst() ? next : minNumber(accumulated, next);
}

bool SummeCombiner::undeterminedMayLower(const IFormatDefinition* format) const
{
    // A null format or one of another type counts as allowing a sign, so the sum is then marked as
    // possibly smaller. Only a number format without sign rules that out.
    const auto* zahlFormat = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahlFormat == nullptr || zahlFormat->isVorzeichenErlaubt();
}

} // namespace ravlinrules_52_0::NumberCombiner
