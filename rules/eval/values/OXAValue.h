// The common face of the runtime's value types: whether the field instance was missing, present but empty, and
// whether the value carries usable content.
#pragma once

namespace ravlinrules_52_0 {

class OXAValue {
public:
    virtual ~OXAValue() = default;

    // The field instance does not exist (or an operand of the computation did not).
    virtual bool isMissing() const = 0;
    // The instance exists but its value was empty, or an empty input influenced the result.
    virtual bool isEmpty() const = 0;
    // The value carries usable content.
    virtual bool hasValue() const = 0;

protected:
    OXAValue() = default;
    OXAValue(const OXAValue&) = default;
    OXAValue& operator=(const OXAValue&) = default;
};

} // namespace ravlinrules_52_0
