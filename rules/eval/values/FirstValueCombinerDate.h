// The first date of many instances. Until a date has been seen, an empty value marks the result empty and a
// missing one makes it missing; afterwards later values are ignored.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/eval/values/Combiner.h"
#include "rules/eval/values/OXADate.h"

namespace ravlinrules_52_0 {

class FirstValueCombinerDate : public Combiner<OXADate, OXADate> {
public:
    OXADate missingResult() const override { return OXADate::missingDate(); }
    OXADate result(bool forceIndeterminate) const override;
    void add(const OXADate& value, const IFormatDefinition* format, bool skipIndeterminateZero) override;
    void setUndetermined(const IFormatDefinition* format) override;

private:
    boost::posix_time::ptime time{boost::posix_time::not_a_date_time};
    bool emptySeen = false;
    bool missingSeen = false;
    bool undetermined = false;
};

} // namespace ravlinrules_52_0
