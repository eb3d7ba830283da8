// Folding numbers over many instances: the first value, the maximum, the minimum and the sum. An instance that was
// not read completely, or a zero standing for an empty or missing one, leaves the result undetermined; the
// combiner then says in which direction the true result may lie.
//
//   sum over 5, empty, 7 is 12, may be larger, and may be smaller when the field's format allows a sign
#pragma once

#include "rules/eval/values/Combiner.h"
#include "rules/eval/values/OXARationalNumber.h"

namespace ravlinrules_52_0 {

namespace NumberCombiner {

class NumberCombiner : public Combiner<OXARationalNumber, OXARationalNumber> {
public:
    OXARationalNumber missingResult() const override { return OXARationalNumber::missingNumber(); }
    // Without force and undetermined instances, the fold itself. Otherwise its value without missing and noValue;
    // force sets both directions, else a direction is set while nothing was folded or when the combiner says an
    // undetermined instance may move the result that way.
    OXARationalNumber result(bool forceIndeterminate) const override;
    void add(const OXARationalNumber& value, const IFormatDefinition* format, bool skipIndeterminateZero) override;
    void setUndetermined(const IFormatDefinition* format) override;

    virtual OXARationalNumber combine(const OXARationalNumber& accumulated, const OXARationalNumber& next) const = 0;
    // Whether an instance that was not read completely may make the result larger.
    virtual bool undeterminedMayRaise() const = 0;
    // Whether it may make the result smaller.
    virtual bool undeterminedMayLower(const IFormatDefinition* format) const = 0;

protected:
    bool isFirst() const { return first; }
    bool isUndetermined() const { return undetermined; }

private:
    bool undetermined = false;
    bool lowerPending = false;
    bool first = true;  // nothing folded yet
    OXARationalNumber accumulated{OXARationalNumber::zero(), false, false, false, false};
};

// The first value folded; undetermined instances matter only while none was.
class FirstValueCombinerNumber : public NumberCombiner {
public:
    OXARationalNumber combine(const OXARationalNumber& accumulated, const OXARationalNumber& next) const override;
    bool undeterminedMayRaise() const override;
    bool undeterminedMayLower(const IFormatDefinition* format) const override;
};

class MaxWertCombiner : public NumberCombiner {
public:
    OXARationalNumber combine(const OXARationalNumber& accumulated, const OXARationalNumber& next) const override;
    bool undeterminedMayRaise() const override { return true; }
    bool undeterminedMayLower(const IFormatDefinition* /*format*/) const override { return false; }
};

class MinWertCombiner : public NumberCombiner {
public:
    OXARationalNumber combine(const OXARationalNumber& accumulated, const OXARationalNumber& next) const override;
    bool undeterminedMayRaise() const override { return false; }
    bool undeterminedMayLower(const IFormatDefinition* /*format*/) const override { return true; }
};

// A left-out instance can only lower the sum when its field may hold negative numbers.
class SummeCombiner : public NumberCombiner {
public:
    OXARationalNumber combine(const OXARationalNumber& accumulated, const OXARationalNumber& next) const override
    {
        return accumulated + next;
    }
    bool undeterminedMayRaise() const override { return true; }
    bool undeterminedMayLower(const IFormatDefinition* format) const override;
};

} // namespace NumberCombiner

} // namespace ravlinrules_52_0
