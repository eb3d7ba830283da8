// The number of different values among many instances of dates, numbers or texts. Values without content are not
// counted but leave the count undetermined (it may be larger).
//
//   texts "A", "A", "" count 1, may be larger
#pragma once

#include <cstdint>
#include <set>

#include "rules/eval/values/Combiner.h"
#include "rules/eval/values/OXADate.h"
#include "rules/eval/values/OXARationalNumber.h"
#include "rules/eval/values/OXAString.h"

namespace ravlinrules_52_0 {

// The order of the counted values: the value types' own operator<, except that invalid numbers, which compare
// with nothing, form one value of their own before all others, so that the set's order stays a strict weak order.
struct DifferentValuesOrder {
    bool operator()(const OXADate& a, const OXADate& b) const { return a < b; }
    bool operator()(const OXAString& a, const OXAString& b) const { return a < b; }
    bool operator()(const OXARationalNumber& a, const OXARationalNumber& b) const
    {
        const bool aUngueltig = a.getValue().istUngueltig();
        const bool bUngueltig = b.getValue().istUngueltig();
        if (aUngueltig || bUngueltig) {
            return aUngueltig && !bUngueltig;
        }
        return a < b;
    }
};

template <typename T>
class NumberOfDifferentValuesCombiner : public Combiner<T, OXARationalNumber> {
public:
    OXARationalNumber missingResult() const override { return OXARationalNumber::missingNumber(); }

    // The count; missing when a counted value is; may be larger when undetermined, forced or a counted value is
    // empty; may be smaller when forced or a counted value is empty.
    OXARationalNumber result(bool forceIndeterminate) const override
    {
        bool missing = false;
        bool empty = false;
        for (const T& value : values) {
            missing = missing || value.isMissing();
            empty = empty || value.isEmpty();
        }
        return OXARationalNumber(RationalNumber(static_cast<std::int64_t>(values.size())), missing,
                                 forceIndeterminate || undetermined || empty, forceIndeterminate || empty, false);
    }

    void add(const T& value, const IFormatDefinition* /*format*/, bool /*skipIndeterminateZero*/) override
    {
        if (value.hasValue()) {
            values.insert(value);
        } else {
            undetermined = true;
        }
    }

    void setUndetermined(const IFormatDefinition* /*format*/) override { undetermined = true; }

private:
    std::set<T, DifferentValuesOrder> values;
    bool undetermined = false;
};

} // namespace ravlinrules_52_0
