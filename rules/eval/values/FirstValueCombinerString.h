// The first non-empty text of many instances; empty texts are passed over, and without any text the result is the
// empty string constant.
#pragma once

#include "rules/eval/values/Combiner.h"
#include "rules/eval/values/OXAString.h"

namespace ravlinrules_52_0 {

class FirstValueCombinerString : public Combiner<OXAString, OXAString> {
public:
    OXAString missingResult() const override { return OXAString::missingString(); }
    // The first text, as it came; force changes nothing.
    OXAString result(bool /*forceIndeterminate*/) const override { return accumulated; }
    void add(const OXAString& value, const IFormatDefinition* /*format*/, bool /*skipIndeterminateZero*/) override
    {
        if (first && !value.getText().empty()) {
            accumulated = value;
            first = false;
        }
    }
    void setUndetermined(const IFormatDefinition* /*format*/) override {}

private:
    OXAString accumulated = OXAString::emptyString();
    bool first = true;
};

} // namespace ravlinrules_52_0
