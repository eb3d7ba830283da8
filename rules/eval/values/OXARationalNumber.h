// An exact number of rule code: a RationalNumber with the marks that say how empty inputs, counted as zero, may
// have moved it (the true value may be larger or smaller), whether an input was missing, and whether it carries
// content at all. Arithmetic carries the marks through:
//
//   5 - (0, mayBeLarger)       is 5 with mayBeSmaller
//   (0, mayBeLarger) * -3      is 0 with mayBeSmaller
//   7 / 0                      is the invalid number, nothing thrown
#pragma once

#include <string>

#include "rules/eval/values/OXAString.h"
#include "rules/eval/values/OXAValue.h"
#include "rules/eval/values/RationalNumber.h"

namespace ravlinrules_52_0 {

class IFormatDefinition;

class OXARationalNumber : public OXAValue {
public:
    OXARationalNumber(const RationalNumber& value, bool missing, bool mayBeLarger, bool mayBeSmaller, bool noValue)
        : value(value), missing(missing), mayBeLarger(mayBeLarger), mayBeSmaller(mayBeSmaller), noValue(noValue)
    {
    }
    OXARationalNumber(int value, bool missing, bool mayBeLarger, bool mayBeSmaller, bool noValue)
        : OXARationalNumber(RationalNumber(value), missing, mayBeLarger, mayBeSmaller, noValue)
    {
    }
    // The decimal text as RationalNumber reads it, without marks.
    explicit OXARationalNumber(const std::string& text) : OXARationalNumber(RationalNumber(text), false, false, false, false) {}
    // The number of a field value. A missing or empty value counts as 0 that may be larger, and smaller too unless
    // the field's number format forbids a sign; a text "" without marks is 0 without value.
    OXARationalNumber(const OXAString& text, const IFormatDefinition* format);

    // The constants: 0/1; 0 missing; 0 empty (both directions, no value); the invalid number 0/0.
    static const RationalNumber& zero();
    static const OXARationalNumber& missingNumber();
    static const OXARationalNumber& emptyNumber();
    static const OXARationalNumber& invalidNumber();

    bool isMissing() const override { return missing; }
    bool isEmpty() const override { return mayBeLarger || mayBeSmaller; }
    bool hasValue() const override { return !noValue; }

    const RationalNumber& getValue() const { return value; }
    bool getMayBeLarger() const { return mayBeLarger; }
    bool getMayBeSmaller() const { return mayBeSmaller; }
    bool getNoValue() const { return noValue; }

    // RationalNumber's relations on the values (false when either is invalid); the marks play no part.
    friend bool operator==(const OXARationalNumber& a, const OXARationalNumber& b) { return a.value == b.value; }
    friend bool operator!=(const OXARationalNumber& a, const OXARationalNumber& b) { return a.value != b.value; }
    friend bool operator<(const OXARationalNumber& a, const OXARationalNumber& b) { return a.value < b.value; }
    friend bool operator<=(const OXARationalNumber& a, const OXARationalNumber& b) { return a.value <= b.value; }
    friend bool operator>(const OXARationalNumber& a, const OXARationalNumber& b) { return a.value > b.value; }
    friend bool operator>=(const OXARationalNumber& a, const OXARationalNumber& b) { return a.value >= b.value; }

private:
    RationalNumber value;
    bool missing;
    bool mayBeLarger;
    bool mayBeSmaller;
    bool noValue;
};

// Two operands: an invalid value on either side gives the invalid number; otherwise missing is ORed, noValue ANDed
// and the direction marks follow the operation (division by way of the marked reciprocal; by 0 invalid).
OXARationalNumber operator+(const OXARationalNumber& a, const OXARationalNumber& b);
OXARationalNumber operator-(const OXARationalNumber& a, const OXARationalNumber& b);
OXARationalNumber operator*(const OXARationalNumber& a, const OXARationalNumber& b);
OXARationalNumber operator/(const OXARationalNumber& a, const OXARationalNumber& b);

// One operand: an invalid value gives the invalid number.
OXARationalNumber abs(const OXARationalNumber& x);
OXARationalNumber reciprocal(const OXARationalNumber& x);

// The larger (a when a > b, else b) or smaller (a when a < b, else b) operand, marks combined.
OXARationalNumber maxNumber(const OXARationalNumber& a, const OXARationalNumber& b);
OXARationalNumber minNumber(const OXARationalNumber& a, const OXARationalNumber& b);

// Rounded to the given places: half away from zero, towards plus and towards minus infinity. The result always
// has a value; negative places throw std::runtime_error.
OXARationalNumber roundHalfAway(const OXARationalNumber& x, int places);
OXARationalNumber roundUp(const OXARationalNumber& x, int places);
OXARationalNumber roundDown(const OXARationalNumber& x, int places);

} // namespace ravlinrules_52_0
