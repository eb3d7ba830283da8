// The latest and the earliest date over many instances. A missing value makes the fold missing; an empty one, or an
// instance that was not read completely, marks the result empty.
#pragma once

#include "rules/eval/values/Combiner.h"
#include "rules/eval/values/OXADate.h"

namespace ravlinrules_52_0 {

namespace DateCombiner {

class DateCombiner : public Combiner<OXADate, OXADate> {
public:
    OXADate missingResult() const override { return OXADate::missingDate(); }
    OXADate result(bool forceIndeterminate) const override;
    void add(const OXADate& value, const IFormatDefinition* format, bool skipIndeterminateZero) override;
    void setUndetermined(const IFormatDefinition* format) override;

    virtual OXADate combine(const OXADate& accumulated, const OXADate& next) const = 0;

private:
    OXADate accumulated = OXADate::withoutValue();
    bool undetermined = false;
};

class MaxValueCombiner : public DateCombiner {
public:
    OXADate combine(const OXADate& accumulated, const OXADate& next) const override
    {
        return maxDate(accumulated, next);
    }
};

class MinValueCombiner : public DateCombiner {
public:
    OXADate combine(const OXADate& accumulated, const OXADate& next) const override
    {
        return minDate(accumulated, next);
    }
};

} // namespace DateCombiner

} // namespace ravlinrules_52_0
