// The interface that folds the values of many field instances into one value: a missing instance ends the fold with
// missingResult, an instance that was not read completely is recorded by setUndetermined, and result says how
// what was left out may move the folded value.
#pragma once

namespace ravlinrules_52_0 {

class IFormatDefinition;

template <typename In, typename Out>
class Combiner {
public:
    Combiner() = default;
    Combiner(const Combiner&) = delete;
    Combiner& operator=(const Combiner&) = delete;
    virtual ~Combiner() = default;

    // The result when an instance the fold needs does not exist.
    virtual Out missingResult() const = 0;
    // The folded value; forceIndeterminate is set when instances may have been left out by a filter.
    virtual Out result(bool forceIndeterminate) const = 0;
    // Folds in one value; `format` is the field's format and may be null. With skipIndeterminateZero a number
    // combiner records a zero that stands for a missing or empty instance as undetermined instead of folding it.
    virtual void add(const In& value, const IFormatDefinition* format, bool skipIndeterminateZero) = 0;
    // Records that an instance was not read completely.
    virtual void setUndetermined(const IFormatDefinition* format) = 0;
};

} // namespace ravlinrules_52_0
